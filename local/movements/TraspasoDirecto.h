// What the two direct-transfer screens (by operation and by ISIN) share: who the caller is, the
// state and motive lists, the return-code table, the target depositant's checks, the authorising
// user and its audit row, the change-of-holder check, the buyer's account choice and the calls
// whose answer row says refused (column 1 = 1, code in column 2).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include <initializer_list>
#include <utility>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;
namespace plataforma {
class Cuadricula;
}

namespace TraspasoDirecto {

// Participant: a broker or depositant; central: any other type working as the exchange.
enum class Llamador { Participante, Central, Otro };
Llamador ClaseLlamador();

// The message of a return code.
QString TextoCodigo(int codigo);
// What a transfer the server took in state `estado` did, for the status bar: "Traspaso directo
// presentado" (300), "Traspaso directo aceptado" (305), else "Traspaso directo realizado".
QString TextoHecho(const QString& estado);
void DescribaErrorTraspasoDirecto(int codigo);

// The opening of both screens: the process schedule, the caller (a participant's company and
// branch into `dep` and `suc`; `pite` beeps before refusing any other caller), the state and
// motive lists with the first state chosen. False when the screen must close.
bool AbraTraspaso(const QString& proceso, bool pite, QLineEdit* dep, QLineEdit* suc, QComboBox* estados,
                  QComboBox* motivos);

// "exec marbo..sp_CUST_estados_instrucciones '300','310'"; false (after its message) when empty.
bool CargueEstados(QComboBox* lista);
// An empty entry, then one per motive; false when the procedure gave none.
bool CargueMotivos(QComboBox* lista);
QString Estado(const QComboBox* lista);  // the state code of the chosen entry
// The motive's code: what stands before " - ", trimmed; empty for the empty entry and for a
// code that is no number.
QString Motivo(const QComboBox* lista);
// Selects the entry that starts with `codigo` (trimmed); the empty entry when none does.
void ElijaMotivo(QComboBox* lista, const QString& codigo);

// Leaving the target depositant: its first branch, or the message and an empty box.
bool SalgaDepositanteDestino(QLineEdit* dep, QLineEdit* suc);
// Leaving the target branch: an empty one empties the depositant; an unknown pair empties both.
bool SalgaSucursalDestino(QLineEdit* dep, QLineEdit* suc);

// The authorising user of a participant's presentation or acceptance; empty (after the
// message) when none was given.
QString PidaAutorizador(QWidget* padre);
// The audit row that names who authorised what (`datos`: the instruction's keys).
void RegistreAutorizacion(const QString& forma, const QString& datos, const QString& autorizador);

// One title of the holder that moves: its operation, date (YYYYMMDD), title and consecutive.
struct TituloTenedor {
  QString numero, fecha, titulo, conse;
};
// The holder's account of a title ("cod_cta" + "cod_sub"), as the last row read gives it.
QString CuentaTenedor(const TituloTenedor& t);
// Who holds a title: depositant, branch and account (six characters).
struct Titular {
  QString dep, suc, cuenta;
};
// Whether a title may move to the target's account (six characters, account then sub-account).
// `preguntado` keeps the holder-change question to one per click.
bool CambioTitularPermitido(const TituloTenedor& t, const Titular& tenedor, const Titular& destino, bool& preguntado);

// The hidden boxes the account pick list hands its choice over in.
struct CajasCuenta {
  QLineEdit *txNem_dep, *txNem_suc, *txCliente;
};
CajasCuenta CreeCajasCuenta(QWidget* padre);
// The buyer picks the target account of a grid row's title: the cell shows it, and it is
// stored for the title and its coupons once the change-of-holder check lets it; otherwise the
// cell shows again what it showed, since nothing was stored.
void ElijaCuentaDestino(plataforma::Cuadricula* grilla, int fila, int columna, const TituloTenedor& t,
                        const Titular& tenedor, const CajasCuenta& cajas, const QString& dep, const QString& suc);

// The row of buttons from the left, then the filler taking the rest of the width.
QHBoxLayout* FilaBotones(QWidget* padre, std::initializer_list<std::pair<QPushButton**, const char*>> botones,
                         QPushButton*& relleno);

// A statement answered by a refusal row. `bien` false when the server failed it or refused it.
struct Respuesta {
  bool bien = true;
  int codigo = 0;  // the refusal's code, 0 when none
};
Respuesta EjecuteLlamada(const QString& sentencia);
// A return and its delete, both or neither; the code's message after the rollback.
bool DevuelvaYBorre(const QString& devolucion, const QString& borrado);

// " @nombre = valor" joined with commas, as every call of these screens writes its arguments.
QString Argumentos(const QStringList& pares);
QString Arg(const char* nombre, const QString& valor);
QString Lit(const QString& texto);  // the SQL literal of the text (empty: null)
// DD/MM/YYYY to YYYYMMDD.
QString FechaSql(const QString& ddmmyyyy);

}  // namespace TraspasoDirecto
