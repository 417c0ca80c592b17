#pragma once

class QCoreApplication;

namespace tarak {

/// Loads Qt's own Czech texts (standard buttons, colour and file dialogs, the
/// context menus of text boxes) into `app`, whatever the user's locale: the
/// programs speak Czech, and a half-English dialog is worse than none.
/// Returns false when the translations are not installed; the texts then stay English.
bool installQtCzechTranslations(QCoreApplication& app);

}  // namespace tarak
