// What the two guarantee screens share: the periodicity list, the date boxes of a guarantee row,
// the server's date with the day's exchange-rate check, and the small builders of their forms.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class EtiquetaClic;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
namespace plataforma {
class CajaMascara;
}

namespace CamposGarantia {

// The eight items of `cboperio`, in order.
const QStringList& Periodicidades();
// The item of a stored periodicity: 12, 6, 4, 3, 2, 1 and 84 have their own, anything else " 0".
int IndicePeriodicidad(const QString& perio);
void LleneListaPeriodicidad(QComboBox* lista);

// A dd/mm/yyyy text of the server into a date box: "dd-mm-yyyy", or the empty mask.
void MuestreFecha(plataforma::CajaMascara* caja, const QString& texto);
plataforma::CajaMascara* CajaFecha(QWidget* padre, const char* nombre);

// "execute bursatil..sp_fecha_hora": the date and time replaced when a row comes.
void FechaHora(QString& fecha, QString& hora, const QString& estilo);
// Start of both screens: the server's date as "dd-mm-yyyy", and the message when the day has
// no selling rate of currency "02".
QString HoyYTipoCambio();

// The value written with the mask; an empty text stays empty.
QString Formatee(const QString& valor, const char* mascara);

// Builders: a disabled box, and a label+widget pair placed in a grid row at column pair `par`.
QLineEdit* Caja(QWidget* padre, const char* nombre, bool soloLectura = true);
QLabel* Fila(QGridLayout* rejilla, int fila, int par, const char* texto, QWidget* control, QWidget* segundo = nullptr);

// The clickable "No. Operación:" (Label7) and the operation box (txtopera) at the head of row 0
// of `rejilla`: the box selects its text on entry, takes digits only, moves on with Enter and
// runs `alSalir` when left; a click on the label runs `alClic`.
struct CajaOperacion {
  EtiquetaClic* etiqueta;
  QLineEdit* caja;
};
CajaOperacion Operacion(QGridLayout* rejilla, std::function<void()> alClic, std::function<void()> alSalir);
// The operation pick list, while the box takes input: true when an operation was chosen and
// written into the box (gCuentaAyuda holds its account); the caller then moves on with a Tab.
bool EscojaOperacion(QWidget* padre, QLineEdit* operacion);

}  // namespace CamposGarantia
