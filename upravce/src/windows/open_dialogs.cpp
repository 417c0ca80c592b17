#include "windows/open_dialogs.h"

#include "app/window_frames.h"
#include "app/xp_style.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace upravce {

namespace {

QPushButton* button(QWidget* parent, const QString& text, const QString& name)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TwndOtevrit::TwndOtevrit(const QStringList& profiles, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TwndOtevrit"));
    setWindowTitle(QStringLiteral("Otevřít slovník"));
    setWindowFlags(tarak::ui::kFixedDialogFrame);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(tarak::ui::xpButtonStyle());

    auto* label = new QLabel(QStringLiteral("Slovník profilu:"), this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listUzivatele"));
    m_list->addItems(profiles);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    auto* profile = button(this, QStringLiteral("Otevřít slovník profilu"), QStringLiteral("btnProfil"));
    profile->setDefault(true);
    auto* main = button(this, QStringLiteral("Hlavní slovník programu"), QStringLiteral("btnHlavni"));
    auto* file = button(this, QStringLiteral("Jiný soubor…"), QStringLiteral("btnSoubor"));
    auto* close = button(this, QStringLiteral("Zavřít"), QStringLiteral("btnZavrit"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(profile);
    buttons->addSpacing(12);
    buttons->addWidget(main);
    buttons->addWidget(file);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_list, 1, 0);
    layout->addLayout(buttons, 1, 1);
    setFixedSize(440, 240);

    QObject::connect(profile, &QPushButton::clicked, this, [this] {
        if (m_profile)
            m_profile(selected());
    });
    QObject::connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_profile)
            m_profile(selected());
    });
    QObject::connect(main, &QPushButton::clicked, this, [this] {
        if (m_main)
            m_main();
    });
    QObject::connect(file, &QPushButton::clicked, this, [this] {
        if (m_file)
            m_file();
    });
    QObject::connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<int> TwndOtevrit::selected() const
{
    const int row = m_list->currentRow();
    if (row < 0 || !m_list->currentItem() || !m_list->currentItem()->isSelected())
        return std::nullopt;
    return row;
}

TwndHeslo::TwndHeslo(const QString& profileName, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TwndHeslo"));
    setWindowTitle(QStringLiteral("Zadejte heslo"));
    setWindowFlags(tarak::ui::kFixedDialogFrame);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(tarak::ui::xpButtonStyle());
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Jméno profilu:"), this), 0, 0);
    auto* name = new QLabel(profileName, this);
    name->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(name, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Heslo:"), this), 1, 0);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Edit1"));
    m_password->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_password, 1, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    layout->addWidget(ok, 2, 1, Qt::AlignRight);
    setFixedSize(300, 120);

    QObject::connect(ok, &QPushButton::clicked, this, [this] {
        const QString typed = m_password->text();
        hide();
        if (auto confirm = std::exchange(m_confirm, nullptr)) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            confirm(typed);
            QApplication::restoreOverrideCursor();
        }
        close();
    });
}

}  // namespace upravce
