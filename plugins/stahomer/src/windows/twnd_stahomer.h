#pragma once

#include "plugin_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace stahomer {

/// "Výpočet doby stahování": a size and a line speed in, the time the download
/// takes out, in Czech words and as a clock, recalculated as the user types.
class TwndStahomer : public tarak::plugins::PluginWindow {
public:
    explicit TwndStahomer(QWidget* parent = nullptr);

private:
    void buildLayout();
    void recalculate();
    void comboPredvolbaChanged(int index);
    /// The preset that matches the typed speed, or "Vlastní".
    void matchPreset();

    QLineEdit* m_editVelikost = nullptr;
    QComboBox* m_comboJednotkaVelikosti = nullptr;
    QLabel* m_lblChybaVelikosti = nullptr;
    QLineEdit* m_editRychlost = nullptr;
    QComboBox* m_comboJednotkaRychlosti = nullptr;
    QLabel* m_lblChybaRychlosti = nullptr;
    QComboBox* m_comboPredvolba = nullptr;
    QRadioButton* m_radioDesitkove = nullptr;
    QRadioButton* m_radioDvojkove = nullptr;
    QLabel* m_lblDobaSlovy = nullptr;
    QLabel* m_lblDobaCas = nullptr;
    bool m_choosingPreset = false;
};

}  // namespace stahomer
