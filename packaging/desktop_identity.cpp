#include "desktop_identity.h"

#include "tarak_build_info.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

namespace tarak::desktop {

namespace {

/// Every size drawn at build time, from the resource laid out as the theme.
QIcon builtInIcon(const QString& id)
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/tarak/icons/hicolor"));
    for (const QString& size : sizes.entryList(QDir::Dirs))
        icon.addFile(sizes.filePath(size + QStringLiteral("/apps/") + id + QStringLiteral(".png")));
    return icon;
}

}  // namespace

void applyDesktopIdentity(Program program)
{
    const QString id = QString::fromLatin1(program == Program::Tarak ? build::kTarakAppId : build::kKartotAppId);
    QGuiApplication::setDesktopFileName(id);
    QGuiApplication::setWindowIcon(QIcon::fromTheme(id, builtInIcon(id)));
}

}  // namespace tarak::desktop
