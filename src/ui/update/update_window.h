#pragma once

#include "app/message_presenter.h"
#include "update/dictionary_update.h"

#include "app/auxiliary_window.h"

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;

namespace tarak::ui {

/// TwndUpdate ("Aktualizace slovníku"): fetches a newer dictionary. Closing
/// only hides it: a transfer under way goes on and still reports.
class TwndUpdate : public AuxiliaryWindow, public update::UpdateView {
public:
    TwndUpdate(update::UpdateSetup setup, MessagePresenter& messages, std::unique_ptr<update::Downloader> control,
        std::unique_ptr<update::Downloader> dictionary, QWidget* owner);
    ~TwndUpdate() override;

    /// What askYesNo answers in tests instead of asking.
    void setAnswer(std::function<bool()> answer) { m_answer = std::move(answer); }
    void onEndProgram(std::function<void()> handler) { m_endProgram = std::move(handler); }

    update::DictionaryUpdate& flow() { return *m_flow; }
    QString status() const;

    /// "Aktualizuj slovník": the update starts, unless the build names no server.
    void Button1Click();

    void setStatus(const std::string& status) override;
    void setProgress(std::int64_t received, std::int64_t total) override;
    void setBusyCursor(bool busy) override;
    bool askYesNo(const std::string& caption, const std::string& text) override;
    void warning(const std::string& caption, const std::string& text) override;
    void error(const std::string& caption, const std::string& text) override;
    void information(const std::string& text) override;
    void endProgram() override;


private:
    MessagePresenter& m_messages;
    std::unique_ptr<update::Downloader> m_control;
    std::unique_ptr<update::Downloader> m_dictionary;
    std::unique_ptr<update::DictionaryUpdate> m_flow;
    QLabel* m_status;
    QLabel* m_received;
    QLabel* m_total;
    QProgressBar* m_progress;
    bool m_busyCursor = false;
    bool m_hasServer;
    std::function<bool()> m_answer;
    std::function<void()> m_endProgram;
};

}  // namespace tarak::ui
