#pragma once

#include "places/place_catalogue.h"
#include "places/place_list_file.h"

#include "plugin_window.h"

#include <QTimeZone>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class QTimer;

namespace tarak {
class Clock;
}

namespace pasmar {

class PlacesModel;

/// "Světové časy": the user's places with their time, day and difference to
/// local time, ticking every second, and a search for places to add.
class TwndPasmar : public tarak::plugins::PluginWindow {
public:
    /// `file` keeps the list between runs; `clock` and `ownZone` give the
    /// instant and the user's zone; `catalogue` the places that can be added;
    /// `messages` shows the boxes (nullptr: the real ones).
    TwndPasmar(PlaceListFile file, const tarak::Clock& clock, QTimeZone ownZone, PlaceCatalogue catalogue,
        tarak::plugins::Messages* messages = nullptr, QWidget* parent = nullptr);
    ~TwndPasmar() override;

    /// The places shown when the user has not kept a list yet.
    static QList<Place> startingPlaces();

    /// Shows the clocks at the clock's present instant.
    void tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void loadList();
    void editHledatChanged(const QString& text);
    void btnPridatClick();
    void btnOdebratClick();
    void saveList();
    void scheduleTick();

    PlaceListFile m_file;
    const tarak::Clock& m_clock;
    QTimeZone m_ownZone;
    PlaceCatalogue m_catalogue;
    /// False when the kept list could not be read: it is then never overwritten.
    bool m_saving = true;

    PlacesModel* m_model = nullptr;
    QTimer* m_timer = nullptr;
    QLabel* m_lblMistniCas = nullptr;
    QTableView* m_lstMista = nullptr;
    QPushButton* m_btnOdebrat = nullptr;
    QLineEdit* m_editHledat = nullptr;
    QListWidget* m_lstNalezene = nullptr;
    QPushButton* m_btnPridat = nullptr;
};

}  // namespace pasmar
