#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarak::engine {

/// Kinds of transcript lines; they decide the colour a line is painted in and
/// the prefix it is recorded with.
enum class LineKind : int { User = 1, Computer = 2, Other = 3 };

/// Breaks a text into transcript lines of at most 74 characters. The windows
/// end at fixed multiples of 74 counted from the start of the text; each line
/// ends before the last space, "-" or "," of its window (the break character is
/// dropped), a window without one gives an empty line, and after ten windows
/// the rest is written as it is.
std::vector<std::string> wrapTranscriptText(std::string_view text);

inline constexpr std::size_t kTranscriptWidth = 74;

/// The transcript box's content: its lines with their kinds
/// (TranscriptLineKinds), and the writer that fills it. Each line written is
/// also recorded through the record sink (RecordLine); a sink that throws
/// leaves the line in the transcript and passes the error on.
class Transcript {
public:
    using RecordSink = std::function<void(const std::string&)>;

    /// Told about every change, so a window can show it.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void lineAdded(std::size_t index) = 0;
        virtual void lastLineReplaced() = 0;
        virtual void cleared() = 0;
    };

    void setRecordSink(RecordSink sink) { m_record = std::move(sink); }
    void setListener(Listener* listener) { m_listener = listener; }

    const std::vector<std::string>& lines() const { return m_lines; }
    const std::vector<LineKind>& kinds() const { return m_kinds; }
    std::size_t size() const { return m_lines.size(); }

    /// TranscriptWriter(text, kind): wrapped lines, each recorded with "P: "
    /// (computer) or "C: " (any other kind) in front.
    void TranscriptWriter(std::string_view text, LineKind kind);

    /// Writes one line as it stands and records `recorded` (the caller's own
    /// recorded form of it, which may differ from the shown text).
    void writeLine(std::string_view line, LineKind kind, std::string_view recorded);

    /// Adds a line without recording it.
    void addLine(std::string_view line, LineKind kind);

    /// Replaces the text of the last line; its kind stays. Nothing when empty.
    void replaceLastLine(std::string_view line);

    void clear();

    /// Records a line without showing it (RecordLine through the sink).
    void recordLine(std::string_view line);

private:
    std::vector<std::string> m_lines;
    std::vector<LineKind> m_kinds;
    RecordSink m_record;
    Listener* m_listener = nullptr;
};

}  // namespace tarak::engine
