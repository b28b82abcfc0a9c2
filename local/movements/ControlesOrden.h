// What the transfer order and the exit order share besides the paged grid and the panel: the
// operation panel's controls, the button row, the caller's kind, the opening checks and the
// small boxes and steps both screens take alike.
#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

#include "local/movements/PaginadorOperacion.h"

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class PanelOperacion;

namespace ControlesOrden {

// Who works the screen, from the session: the exchange (its company is gSiglaEmpresa) or a
// participant (a broker or a depositant), who works only for its own company and branch.
struct Llamador {
  QString usuario, empresa, sucursal;
  bool bolsa = false, participante = false;
};
Llamador LeaLlamador();

// The operation a statement names: number, date (YYYYMMDD), depositant and branch.
struct Operacion {
  QString numero, fecha, depositante, sucursal;
};
// " exec marbo..<procedimiento> @usuario = ..., @tip_mov = '<tipo>'".
QString SentenciaVerificacion(const QString& procedimiento, const QString& tipo, const Llamador& l,
                              const Operacion& o);
// A page fetch: every paging argument null on a first page (`nulas` writes the null texts).
QString SentenciaPagina(const QString& procedimiento, const QString& forma, const Llamador& l, const Operacion& o,
                        const PaginadorOperacion::Peticion& p, const ArmeHileras& nulas);
// Leaving the number: written with 12 digits and its dates loaded; an unknown number is told
// and emptied (false). A caller of no kind loads nothing.
bool CargueFechas(QLineEdit* numero, PanelOperacion& panel, const Llamador& l);
// Leaving the date list: true when the operation may be verified on the chosen date, a date the
// list offers with a number typed. A date typed that the list does not offer is never sent: the
// user is told and the cursor goes back to the list, loaded again when typing had emptied it.
// A blank number or date asks nothing.
bool FechaOfrecida(QLineEdit* numero, QComboBox* fechas, PanelOperacion& panel, const Llamador& l);
// Before a statement about the operation (a fetch, a marking, a transfer, an exit): a number
// typed and the operation verified on a date the list offers. Otherwise the user is told which
// is missing or wrong, with the cursor there, and nothing may be sent (false). `sinNumero`: the
// screen's own words for a blank number.
bool OperacionCargada(QLineEdit* numero, QComboBox* fechas, PanelOperacion& panel, const Llamador& l,
                      const QString& sinNumero);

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
// A button of the row: its name, the key of its picture and the tooltip saying what it does.
struct BotonFila {
  const char* nombre;
  const char* clave;
  const char* ayuda;
};
Botones ConstruyaBotones(QWidget* pantalla, QBoxLayout* fila, std::initializer_list<BotonFila> botones);

// Enter moves on as Tab does in `conEnter`; `seleccionan` select their whole text on entry.
void ConecteTeclas(std::initializer_list<QWidget*> conEnter, std::initializer_list<QLineEdit*> seleccionan);

// The company type is a broker's or a depositant's.
bool EsParticipante();
// The schedule of `proceso` allows it and the caller is the exchange or a participant (else
// the caller's box); false: the screen closes.
bool PuedeAbrir(const QString& proceso, const QString& empresa, const QString& sucursal, bool bolsa);

// Beep and the box with the question icon.
void Avise(const QString& texto);
// What the status bar says after a movement the server took: "<hecho>: 3 título(s) de la
// operación N", or, with no titles counted (the whole operation), "<hecho>: operación N completa".
QString Resumen(const QString& hecho, const QString& numero, int titulos);
bool HayFila(const QString& sql);
void Desmarque(QRadioButton* opcion);
void Centre(QWidget* pantalla);
// The window grows until its layout's size hint fits (frames just shown take their room, not
// the grid's), within the area it lives in: its MDI area or the screen.
void CrezcaConContenido(QWidget* pantalla);

}  // namespace ControlesOrden
