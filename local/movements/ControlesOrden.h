// What the transfer order and the exit order share besides the paged grid and the panel: the
// operation panel's controls, the button row, the caller's kind, the opening checks and the
// small boxes and steps both screens take alike.
#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ControlesOrden {

struct ControlesPanel {
  QGroupBox* marco;
  QLineEdit* txtope_at;
  QComboBox* cboFec_Ope;
  QLineEdit *pandepositante, *pansucursal, *pnlemisor, *pnlinstru, *pnltotal, *pnlperio, *pnltasa;
  QLabel *lbltas_pre, *imgcolones, *imgdolares, *imgcordobas;
};
// `periodo`: the periodicity box's name; `fecha`: the date label's caption.
ControlesPanel ConstruyaPanel(QWidget* pantalla, const char* periodo, const char* fecha);

struct Botones {
  std::vector<QPushButton*> lista;  // in the row's order
  QPushButton* relleno;             // CmdRelleno
};
Botones ConstruyaBotones(QWidget* pantalla, QBoxLayout* fila, std::initializer_list<const char*> nombres);

// Enter moves on as Tab does in `conEnter`; `seleccionan` select their whole text on entry.
void ConecteTeclas(std::initializer_list<QWidget*> conEnter, std::initializer_list<QLineEdit*> seleccionan);

// The company type is a broker's or a depositant's.
bool EsParticipante();
// The schedule of `proceso` allows it and the caller is the exchange or a participant (else
// the caller's box); false: the screen closes.
bool PuedeAbrir(const QString& proceso, const QString& empresa, const QString& sucursal, bool bolsa);

// Beep and the box with the question icon (or `icono`).
void Avise(const QString& texto);
bool HayFila(const QString& sql);
void Desmarque(QRadioButton* opcion);
void Centre(QWidget* pantalla);

}  // namespace ControlesOrden
