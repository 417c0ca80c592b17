/*
 * Shows world clocks. Construction builds the widgets, loads the kept list or the starting places,
 * fills the search results for an empty query and draws the first tick. A single-shot timer,
 * re-armed by each tick to the next whole second, feeds the instant to PlacesModel and refreshes
 * the local-time label. Search results carry their place; adding and removing go through the model
 * and then save the list. If loading failed, saving is off for the window's life.
 */
#include "windows/twnd_pasmar.h"

#include "io/clock.h"
#include "places/world_time.h"
#include "windows/places_model.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace pasmar {
namespace {

// Role under which each found item keeps its zone id and name as a string list.
constexpr int kPlaceRole = Qt::UserRole;

}  // namespace

TwndPasmar::TwndPasmar(PlaceListFile file, const tarak::Clock& clock, QTimeZone ownZone, PlaceCatalogue catalogue,
    tarak::plugins::Messages* messages, QWidget* parent)
    : PluginWindow(messages, parent)
    , m_file(std::move(file))
    , m_clock(clock)
    , m_ownZone(std::move(ownZone))
    , m_catalogue(std::move(catalogue))
{
    setObjectName(QStringLiteral("TwndPasmar"));
    setWindowTitle(QStringLiteral("Světové časy"));
    // The model must exist before buildLayout hands it to the table.
    m_model = new PlacesModel(m_ownZone, this);
    buildLayout();
    // Loading comes before the first tick so the clocks fill the loaded rows. The empty search
    // then lists the whole catalogue with its first row selected.
    loadList();
    editHledatChanged({});
    m_editHledat->setFocus();
    // Fills the clocks at once, then arms the timer for the next second.
    tick();
}

TwndPasmar::~TwndPasmar() = default;

QList<Place> TwndPasmar::startingPlaces()
{
    QList<Place> places;
    // Named through defaultName so they show their Czech names ("Tokio").
    for (const char* id : {"Europe/London", "America/New_York", "Asia/Tokyo", "Australia/Sydney"})
        places.append({id, defaultName(id)});
    return places;
}

void TwndPasmar::buildLayout()
{
    m_lblMistniCas = new QLabel(this);
    m_lblMistniCas->setObjectName(QStringLiteral("lblMistniCas"));
    QFont big = m_lblMistniCas->font();
    // The local-time line is 1.2 times the default font size.
    big.setPointSizeF(big.pointSizeF() * 1.2);
    m_lblMistniCas->setFont(big);

    m_lstMista = new QTableView(this);
    m_lstMista->setObjectName(QStringLiteral("lstMista"));
    m_lstMista->setModel(m_model);
    m_lstMista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstMista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstMista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstMista->verticalHeader()->hide();
    m_lstMista->horizontalHeader()->setSectionResizeMode(PlacesModel::Name, QHeaderView::Stretch);
    // Starting at Time relies on Name being the first column; every column but Name sizes to its
    // content.
    for (int column = PlacesModel::Time; column < PlacesModel::ColumnCount; ++column)
        m_lstMista->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    auto* placesLabel = new QLabel(QStringLiteral("&Místa:"), this);
    placesLabel->setBuddy(m_lstMista);

    m_btnOdebrat = new QPushButton(QStringLiteral("&Odebrat"), this);
    m_btnOdebrat->setObjectName(QStringLiteral("btnOdebrat"));

    auto* addBox = new QGroupBox(QStringLiteral("Přidat místo"), this);
    m_editHledat = new QLineEdit(addBox);
    m_editHledat->setObjectName(QStringLiteral("editHledat"));
    m_editHledat->setPlaceholderText(QStringLiteral("město nebo pásmo, např. Tokio"));
    m_editHledat->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(QStringLiteral("&Hledat:"), addBox);
    searchLabel->setBuddy(m_editHledat);
    m_lstNalezene = new QListWidget(addBox);
    m_lstNalezene->setObjectName(QStringLiteral("lstNalezene"));
    m_btnPridat = new QPushButton(QStringLiteral("&Přidat"), addBox);
    m_btnPridat->setObjectName(QStringLiteral("btnPridat"));
    auto* addLayout = new QGridLayout(addBox);
    addLayout->addWidget(searchLabel, 0, 0);
    addLayout->addWidget(m_editHledat, 0, 1);
    addLayout->addWidget(m_lstNalezene, 1, 0, 1, 2);
    addLayout->addWidget(m_btnPridat, 2, 1, Qt::AlignRight);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_lblMistniCas, 0, 0, 1, 2);
    layout->addWidget(placesLabel, 1, 0);
    layout->addWidget(m_lstMista, 2, 0);
    layout->addWidget(m_btnOdebrat, 3, 0, Qt::AlignLeft);
    layout->addWidget(addBox, 1, 1, 3, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    resize(820, 440);

    m_timer = new QTimer(this);
    // Single-shot because each tick picks its own delay to the next whole second.
    m_timer->setSingleShot(true);
    // The precise timer keeps that delay to the millisecond, so the tick lands just after the
    // second changes.
    m_timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timer, &QTimer::timeout, this, [this] { tick(); });
    QObject::connect(m_editHledat, &QLineEdit::textChanged, this, [this](const QString& t) { editHledatChanged(t); });
    // Return in the search box and activating a result both add the current result, like the
    // button.
    QObject::connect(m_editHledat, &QLineEdit::returnPressed, this, [this] { btnPridatClick(); });
    QObject::connect(m_lstNalezene, &QListWidget::itemActivated, this, [this] { btnPridatClick(); });
    QObject::connect(m_btnPridat, &QPushButton::clicked, this, [this] { btnPridatClick(); });
    QObject::connect(m_btnOdebrat, &QPushButton::clicked, this, [this] { btnOdebratClick(); });
    // The filter below catches Delete on the table.
    m_lstMista->installEventFilter(this);
}

bool TwndPasmar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lstMista && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
        btnOdebratClick();
        return true;
    }
    return PluginWindow::eventFilter(watched, event);
}

void TwndPasmar::loadList()
{
    const PlaceListFile::Loaded loaded = m_file.load();
    if (!loaded.error.isEmpty()) {
        // An unreadable list must not be overwritten by later changes; places is empty then, so
        // the starting places show.
        m_saving = false;
        messages().error(this, QStringLiteral("Chyba"),
            QStringLiteral("Seznam míst nelze načíst, změny seznamu se proto neuloží."), loaded.error);
    }
    // A missing list and an unreadable one both start from startingPlaces.
    m_model->setPlaces(loaded.places.value_or(startingPlaces()));
}

void TwndPasmar::tick()
{
    const QDateTime now = m_clock.now();
    // Zone against itself: only the local time and offset are used.
    const ZoneTime own = zoneTime(m_ownZone, now, m_ownZone);
    m_lblMistniCas->setText(QStringLiteral("Místní čas: %1, %2 (%3)")
                                .arg(clockText(own.local), longDayText(own.local), offsetText(own.offsetSeconds)));
    m_model->setInstant(now);
    scheduleTick();
}

void TwndPasmar::scheduleTick()
{
    // To the next whole second, so that the seconds change with the system's clock.
    const int intoSecond = m_clock.now().time().msec();
    // At 12:00:00.250 it waits 750 ms; at exactly .000 it waits a full second.
    m_timer->start(1000 - intoSecond);
}

void TwndPasmar::editHledatChanged(const QString& text)
{
    // clear deletes the old items before the new search result is listed.
    m_lstNalezene->clear();
    for (const Place& place : m_catalogue.search(text)) {
        auto* item = new QListWidgetItem(QStringLiteral("%1 – %2").arg(place.name, QString::fromLatin1(place.zoneId)));
        // Stored as strings and read back by btnPridatClick.
        item->setData(kPlaceRole, QVariant::fromValue(QStringList {QString::fromLatin1(place.zoneId), place.name}));
        m_lstNalezene->addItem(item);
    }
    // The first result is preselected so Return adds it at once.
    if (m_lstNalezene->count() > 0)
        m_lstNalezene->setCurrentRow(0);
    // When nothing is found Return still calls btnPridatClick, which returns for want of a current
    // item.
    m_btnPridat->setEnabled(m_lstNalezene->count() > 0);
}

void TwndPasmar::btnPridatClick()
{
    const QListWidgetItem* item = m_lstNalezene->currentItem();
    if (!item)
        return;
    const QStringList parts = item->data(kPlaceRole).toStringList();
    // The id comes back as Latin-1, as it was stored.
    const Place place {parts.value(0).toLatin1(), parts.value(1)};
    // Saved only when something was added; a place already listed is just selected below.
    if (m_model->add(place))
        saveList();
    // Row of the new place, or of the one already listed.
    const int row = int(m_model->places().indexOf(place));
    m_lstMista->selectRow(row);
    m_lstMista->scrollTo(m_model->index(row, 0));
}

void TwndPasmar::btnOdebratClick()
{
    const QModelIndex current = m_lstMista->selectionModel()->currentIndex();
    // Needs both a current index and its row selected, so a current cell without a selection
    // removes nothing.
    if (!current.isValid() || !m_lstMista->selectionModel()->isRowSelected(current.row()))
        return;
    m_model->remove(current.row());
    saveList();
}

void TwndPasmar::saveList()
{
    // Off after a failed load, so that file is left as it was.
    if (!m_saving)
        return;
    const QString error = m_file.save(m_model->places());
    // On failure the change stays in the table and is only reported.
    if (!error.isEmpty())
        messages().error(this, QStringLiteral("Chyba"), QStringLiteral("Seznam míst nelze uložit."), error);
}

}  // namespace pasmar
