/*
 * Starts the dictionary editor. It sets up the Qt application with tarak's identity and Czech
 * translations and parses one optional file argument. It then gathers the program folder, data
 * root, message presenter, questions and file chooser into an EditorEnvironment and moves that
 * into the main window. The window is shown before anything is opened; the file or the profile
 * chooser is opened from a zero-delay timer once the event loop is running.
 */
#include "app/file_dialog.h"
#include "app/message_presenter.h"
#include "desktop_identity.h"
#include "platform/program_folder.h"
#include "profiles/data_root.h"
#include "tarak_build_info.h"
#include "translations/qt_czech.h"
#include "windows/questions.h"
#include "windows/twnd_upravce.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("upravce"));
    QApplication::setApplicationDisplayName(QStringLiteral("Editor slovníku"));
    QApplication::setApplicationVersion(QString::fromLatin1(tarak::build::kVersion));
    // The editor belongs to tarak: its windows carry tarak's identity and icon.
    tarak::desktop::applyDesktopIdentity(tarak::desktop::Program::Tarak);
    tarak::installQtCzechTranslations(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Editor slovníku programu Tarak: psaní, kontrola a zkoušení "
                                                    "řádků slovníku."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("soubor"),
        QStringLiteral("Slovník nebo jeho zdrojový text k otevření; bez něj se nabídnou profily."),
        QStringLiteral("[soubor]"));
    // process prints help or the version and exits the program when those options are given.
    parser.process(app);

    // messages and questions are declared before window, so they are destroyed after it and the
    // pointers the environment holds stay valid for the window's whole life.
    tarak::ui::BoxPresenter messages;
    upravce::BoxQuestions questions;
    upravce::EditorEnvironment environment;
    environment.programFolder = tarak::platform::programFolder();
    environment.dataRoot = tarak::profiles::DataRoot(tarak::profiles::DataDirEnvironment::fromProcess());
    environment.messages = &messages;
    environment.questions = &questions;
    // The window calls this with its own parent widget; the filter offers the dictionary
    // extensions first and then all files.
    environment.chooseFile = [](QWidget* parent) {
        return tarak::ui::chooseExistingFile(parent, QString(),
            {QStringLiteral("Slovníky a jejich zdroje (*.trx *.uzv *.txt)"), QStringLiteral("Všechny soubory (*)")});
    };
    // environment is moved from here and is not used again.
    upravce::TwndUpravce window(std::move(environment));
    window.show();
    const QStringList files = parser.positionalArguments();
    // The zero-delay timer defers opening until app.exec runs, so the window is already on screen
    // when a chooser or error appears. Capturing window by reference holds because it outlives
    // exec. Only the first positional argument is opened.
    QTimer::singleShot(0, &window, [&window, files] {
        if (files.isEmpty())
            window.showChooser();
        else
            window.openFile(files.front());
    });
    return app.exec();
}
