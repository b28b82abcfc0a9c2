/*
 * Lets the user choose which titles of one operation go into a direct transfer and writes that
 * choice to the database. pTraspaso must be set before Cargue, which reads the transfer's sender
 * and state; the state then decides whether the grid may be edited. Leaving the operation box
 * fills the grid, which from then on holds the working data, with two hidden columns recording
 * whether a title already belongs to the transfer and with what amount. Confirming sends the rows
 * one by one, and a complete pass empties the form for another operation.
 */
#include "intl/transfers/CIPRTDAT.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/ObjetoGeneral.h"
#include "picklists/CICDTICU.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

namespace ciprtdat_cpp {

const QString kSalto = QStringLiteral("\r\n");

// Text that cannot be read as a number counts as a default NumeroDecimal, so comparisons on grid
// cells need no error branch.
ModUtil::NumeroDecimal Monto(const QString& texto) {
  return ModUtil::LeaNumero(texto).value_or(ModUtil::NumeroDecimal());
}

}  // namespace ciprtdat_cpp

CIPRTDAT::CIPRTDAT(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRTDAT"));
  setWindowTitle(QStringLiteral("Asignación de títulos a un traspaso directo"));
  Menu = new plataforma::BarraHerramientas(this);
  Menu->setObjectName(QStringLiteral("Menu"));
  Menu->AgregueBoton(QStringLiteral("confirmar"), QStringLiteral("Aplicar seleción a la venta"));
  Menu->AgregueBoton(QStringLiteral("otra"), QStringLiteral("Procesar otra operación"));
  Menu->AgregueBoton(QStringLiteral("todos"), QStringLiteral("Marcar todos"));
  Menu->AgregueBoton(QStringLiteral("ninguno"), QStringLiteral("Eliminar todas las marcas"));
  Menu->AgregueBoton(QStringLiteral("salir"), QStringLiteral("Terminar"));
  etNumeroOperacion = new EtiquetaClic(QStringLiteral("Número de operación"), this);
  etNumeroOperacion->setObjectName(QStringLiteral("etNumeroOperacion"));
  txOperacion = new QLineEdit(this);
  txOperacion->setObjectName(QStringLiteral("txOperacion"));
  // Twelve is also the width SalgaOperacion pads to; change both together.
  txOperacion->setMaxLength(12);
  Titulos = new plataforma::Cuadricula(this);
  Titulos->setObjectName(QStringLiteral("Titulos"));
  // Seven is the length of enum Columna, and the captions below follow its order; the last two are
  // empty because those columns are hidden.
  Titulos->FijeColumnas(7);
  const char* const titulos[] = {"[ X ]", "Núm título", "Cliente", "Monto", "Escogido", "", ""};
  for (int i = 0; i < 7; ++i) Titulos->FijeTituloColumna(i, QString::fromUtf8(titulos[i]));
  Titulos->FijeColumnaMarca(kMarca, true);
  Titulos->FijeFormatoColumna(kMonto, ModUtil::Formato(QStringLiteral("#,##0.00")));
  Titulos->FijeFormatoColumna(kEscogido, ModUtil::Formato(QStringLiteral("#,##0.00")));
  Titulos->FijeColumnaOculta(kPertenece, true);
  Titulos->FijeColumnaOculta(kEscogidoAlCargar, true);
  Titulos->FijeEditable(true);
  BarraEstado = new plataforma::BarraEstado(1, this);
  BarraEstado->setObjectName(QStringLiteral("BarraEstado"));

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Menu);
  columna->addWidget(etNumeroOperacion);
  columna->addWidget(txOperacion);
  columna->addWidget(Titulos, 1);
  columna->addWidget(BarraEstado);

  connect(Menu, &plataforma::BarraHerramientas::BotonPulsado, this, &CIPRTDAT::ProceseBoton);
  plataforma::InstaleEntrada(txOperacion, [this] { Funciones_Varias::SeleccioneTexto(txOperacion); });
  plataforma::InstaleFiltroTeclas(txOperacion, [this](int& tecla) { Funciones_Varias::AvanceConEnter(txOperacion, tecla); });
  plataforma::InstaleSalida(txOperacion, [this] { SalgaOperacion(); });
  etNumeroOperacion->alClic = [this] { EscojaOperacion(); };
  // AntesDeEditar decides whether a cell opens, PorAceptar whether the typed text is taken, and
  // CeldaCambio brings mark and amount back in line after a change.
  connect(Titulos, &plataforma::Cuadricula::AntesDeEditar, this, &CIPRTDAT::AntesDeEditar);
  connect(Titulos, &plataforma::Cuadricula::CeldaPorAceptar, this, &CIPRTDAT::PorAceptar);
  connect(Titulos, &plataforma::Cuadricula::CeldaCambio, this, &CIPRTDAT::CeldaCambio);
}

void CIPRTDAT::Cargue() {
  ModUtil::EjecuteSql(QStringLiteral("select dep_ent, suc_ent, estado from custodia..INT_TRASPASO_DIRECTO") + ciprtdat_cpp::kSalto +
                      QStringLiteral("where traspaso=") + QString::number(pTraspaso));
  if (Funciones_Varias::HayFila()) {
    depositante_ = Funciones_Varias::DevuelvaColumna(1);
    sucursal_ = Funciones_Varias::DevuelvaColumna(2);
    estado_ = Funciones_Varias::DevuelvaColumna(3);
    ModUtil::CanceleResultados();
    setWindowTitle(QStringLiteral("Asignación de títulos al traspaso directo número ") + QString::number(pTraspaso));
    return;
  }
  plataforma::MsgBox(QStringLiteral("Traspaso ") + QString::number(pTraspaso) + QStringLiteral(" no está registrado"));
  // The disabled box makes SalgaOperacion and EscojaOperacion return early, and the cleared
  // estado_ makes AntesDeEditar refuse edits.
  txOperacion->setEnabled(false);
  for (const char* clave : {"otra", "todos", "ninguno"}) Menu->Boton(QString::fromLatin1(clave))->setVisible(false);
  depositante_.clear();
  sucursal_.clear();
  estado_.clear();
}

void CIPRTDAT::ProceseBoton(const QString& boton) {
  BarraEstado->FijeTextoPanel(1, QString());
  const QString clave = boton.trimmed().toLower();
  if (clave == QLatin1String("confirmar")) Confirme();
  else if (clave == QLatin1String("otra")) Reinicie();
  else if (clave == QLatin1String("todos")) MarqueTodos(true);
  else if (clave == QLatin1String("ninguno")) MarqueTodos(false);
  else if (clave == QLatin1String("salir")) close();
}

// A successful load disables the box, and the isEnabled test then keeps a second exit from
// appending the same titles again, until Reinicie enables it.
void CIPRTDAT::SalgaOperacion() {
  Funciones_Varias::RelleneCampo(txOperacion, 12, QStringLiteral("0"), false, true);
  if (txOperacion->text().trimmed().isEmpty() || !txOperacion->isEnabled()) return;
  ModUtil::EjecuteSql(QStringLiteral("execute custodia..sp_INT_TitulosTraspasados") + ciprtdat_cpp::kSalto +
                      QStringLiteral(" @traspaso=") + QString::number(pTraspaso) + ciprtdat_cpp::kSalto +
                      QStringLiteral(",@operacion=") + ModUtil::EncierreEnComillas(txOperacion->text()));
  std::vector<QStringList> filas;
  while (Funciones_Varias::HayFila()) {
    QStringList fila;
    for (int i = 1; i <= 5; ++i) fila << Funciones_Varias::DevuelvaColumna(i).trimmed();
    filas.push_back(fila);
  }
  if (filas.empty()) {
    plataforma::MsgBox(QStringLiteral("Operación no está registrada"));
    return;
  }
  Menu->Boton(QStringLiteral("confirmar"))->setVisible(true);
  txOperacion->setEnabled(false);
  for (const QStringList& f : filas) {
    // The mark stands for the full amount: 1000 chosen of 1000 loads as marked, 400 of 1000 as
    // unmarked with 400 kept as a partial choice. f[3] goes in twice, as the editable amount and
    // as the hidden loaded amount that ProceseTitulo quotes.
    const bool entero = ciprtdat_cpp::Monto(f[3]) == ciprtdat_cpp::Monto(f[2]);
    Titulos->AgregueFila({entero ? QStringLiteral("1") : QStringLiteral("0"), f[0], f[1], f[2], f[3], f[4], f[3]});
  }
  Titulos->setFocus();
}

void CIPRTDAT::EscojaOperacion() {
  if (!txOperacion->isEnabled()) return;
  // lista receives pointers to these locals, so they are declared before it and destroyed after
  // it. What the picker leaves in them is dropped on return; only txOperacion belongs to the form.
  ObjetoGeneral depositante, sucursal, emisor, instrumento, cuenta, custodio, saldo;
  depositante.Text = depositante_;
  sucursal.Text = sucursal_;
  CICDTICU lista(this);
  lista.pDepositante = &depositante;
  lista.pSucursal = &sucursal;
  lista.pOperacion = txOperacion;
  lista.pEmisor = &emisor;
  lista.pInstrumento = &instrumento;
  lista.pCuenta = &cuenta;
  lista.pCustodio = &custodio;
  lista.pSaldo = &saldo;
  plataforma::MuestreModal(lista);
}

// Only an included transfer is edited: the mark, and the amount of an unmarked title.
void CIPRTDAT::AntesDeEditar(int fila, int columna, bool& impedir) {
  // A marked title has its amount locked at the full value. For a partial amount the user clears
  // the mark first, which makes CeldaCambio write 0, and then types the amount.
  const bool marcada = Titulos->Texto(fila, kMarca) == QLatin1String("1");
  impedir = estado_ != QLatin1String("I") || !(columna == kMarca || (columna == kEscogido && !marcada));
}

// A mark passes unchecked, and a column other than the chosen amount is refused. The limit itself
// is allowed: of 1000, an entry of 1000 is taken and 1000.01 is refused.
void CIPRTDAT::PorAceptar(int fila, int columna, const QString& texto, bool& rechazar) {
  if (columna == kMarca) return;
  if (columna != kEscogido) {
    rechazar = true;
    return;
  }
  if (ciprtdat_cpp::Monto(texto) > ciprtdat_cpp::Monto(Titulos->Texto(fila, kMonto))) {
    plataforma::MsgBox(QStringLiteral("Monto escogido es mayor al saldo disponible en el título"), plataforma::vbOKOnly,
                       QStringLiteral("No se acepta"));
    rechazar = true;
  }
}

// Mark and amount follow each other. Setting the mark copies the full amount, clearing it writes
// 0, and typing the full amount sets the mark; typing 400 of 1000 leaves the mark as it was.
void CIPRTDAT::CeldaCambio(int fila, int columna) {
  if (columna == kMarca)
    Titulos->FijeTexto(fila, kEscogido, Titulos->Texto(fila, kMarca) == QLatin1String("1")
                                            ? Titulos->Texto(fila, kMonto)
                                            : QStringLiteral("0"));
  else if (columna == kEscogido && ciprtdat_cpp::Monto(Titulos->Texto(fila, kEscogido)) == ciprtdat_cpp::Monto(Titulos->Texto(fila, kMonto)))
    Titulos->FijeTexto(fila, kMarca, QStringLiteral("1"));
}

void CIPRTDAT::MarqueTodos(bool marca) {
  for (int fila = 0; fila < Titulos->CantidadFilas(); ++fila) {
    // A marked row already carries its full amount, so marking skips it. Clearing skips no row, so
    // a partial 400 on an unmarked title also falls to 0.
    if (marca && Titulos->Texto(fila, kMarca) == QLatin1String("1")) continue;
    Titulos->FijeTexto(fila, kMarca, marca ? QStringLiteral("1") : QStringLiteral("0"));
    CeldaCambio(fila, kMarca);
  }
}

// Stops at the first title that fails and leaves the grid loaded, so the user can correct it and
// confirm again; the form is emptied only after the last row went through.
void CIPRTDAT::Confirme() {
  for (int fila = 0; fila < Titulos->CantidadFilas(); ++fila)
    if (!ProceseTitulo(fila)) return;
  Reinicie();
}

// One title: added, changed or removed as its mark and amount say; false when it failed.
bool CIPRTDAT::ProceseTitulo(int fila) {
  // What the row was and what it is now pick the action. Outside the transfer, no amount means
  // nothing to send and an amount means I; inside it, an amount means M, even when unchanged, and
  // none means E. A title loaded with 400 and set to 0 is therefore removed.
  const bool pertenece = Titulos->Texto(fila, kPertenece) == QLatin1String("1");
  // Thousands commas must go, because the amount is placed in the comma-separated texts below,
  // where 1,000.00 would read as two fields.
  const QString escogido = Titulos->Texto(fila, kEscogido).remove(QLatin1Char(','));
  const bool conMonto = ciprtdat_cpp::Monto(escogido) > ModUtil::NumeroDecimal();
  if (!pertenece && !conMonto) return true;
  const QChar letra = !pertenece ? QLatin1Char('I') : conMonto ? QLatin1Char('M') : QLatin1Char('E');
  const QString accion = letra == QLatin1Char('I') ? QStringLiteral("alta")
                         : letra == QLatin1Char('M') ? QStringLiteral("cambio") : QStringLiteral("baja");
  const QString titulo = Titulos->Texto(fila, kTitulo), cliente = Titulos->Texto(fila, kCliente);
  const QString alCargar = Titulos->Texto(fila, kEscogidoAlCargar);
  BarraEstado->FijeTextoPanel(1, QStringLiteral("Procesando título número ") + titulo);
  // The first three characters of the client go out as its account and the last three as its
  // sub-account: 123-456 gives 123 and 456. The trailing comma lets the amount be appended
  // directly.
  const QString valores = QString::number(pTraspaso) + QLatin1Char(',') + txOperacion->text() + QLatin1Char(',') +
                          titulo + QLatin1Char(',') + cliente.left(3) + QLatin1Char(',') + cliente.right(3) +
                          QLatin1Char(',');
  // Only a change carries the earlier values. A title loaded with 400 and changed to 250 ends in
  // 400 here and in 250 in despues; a removal quotes the loaded 400 in despues, since its chosen
  // amount is no longer positive.
  const QString antes = letra == QLatin1Char('M') ? QStringLiteral("MA,INT_DETALLE_TRASPASO_REG,") + valores + alCargar
                                                  : QString();
  const QString despues = QString(letra) + QStringLiteral(",INT_DETALLE_TRASPASO_REG,") + valores +
                          (letra == QLatin1Char('E') ? alCargar : escogido);
  ModUtil::EjecuteSql(
      QStringLiteral("execute custodia..sp_") + accion + QStringLiteral("_INT_DETALLE_TRA_REG") + ciprtdat_cpp::kSalto +
      QStringLiteral(" @traspaso=") + QString::number(pTraspaso) + ciprtdat_cpp::kSalto +
      QStringLiteral(",@cod_cta=") + ModUtil::EncierreEnComillas(cliente.left(3)) + ciprtdat_cpp::kSalto +
      QStringLiteral(",@cod_sub=") + ModUtil::EncierreEnComillas(cliente.right(3)) + ciprtdat_cpp::kSalto +
      QStringLiteral(",@operacion=") + ModUtil::EncierreEnComillas(txOperacion->text()) + ciprtdat_cpp::kSalto +
      QStringLiteral(",@titulo=") + ModUtil::EncierreEnComillas(titulo) + ciprtdat_cpp::kSalto +
      QStringLiteral(",@facial=") + ModUtil::FormateeNumeroSql(escogido) + ciprtdat_cpp::kSalto +
      QStringLiteral(",@datos_antes=") + ModUtil::EncierreEnComillas(antes) + ciprtdat_cpp::kSalto +
      QStringLiteral(",@sistema='VORTA'") + ciprtdat_cpp::kSalto +
      QStringLiteral(",@cod_pro='CIMATRDI'") + ciprtdat_cpp::kSalto +
      QStringLiteral(",@datos_despues=") + ModUtil::EncierreEnComillas(despues) + ciprtdat_cpp::kSalto +
      QStringLiteral(",@usuario=") + ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("u")) + ciprtdat_cpp::kSalto +
      QStringLiteral(",@nem_emp=") + ModUtil::EncierreEnComillas(gSiglaEmpresa));
  // A first column of 0 means success. A missing row counts as failure, and the && keeps the
  // column from being read in that case.
  const bool exito = Funciones_Varias::HayFila() && Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("0");
  ModUtil::CanceleResultados();
  if (exito) {
    // A later confirmation changes an added title and does not remove a removed one again.
    if (letra != QLatin1Char('M')) Titulos->FijeTexto(fila, kPertenece, letra == QLatin1Char('I') ? "1" : "0");
    return true;
  }
  const QString fallo = letra == QLatin1Char('I') ? QStringLiteral("No se pudo agregar el título número ") + titulo
                        : QStringLiteral("No se pudo ") +
                              (letra == QLatin1Char('M') ? QStringLiteral("modificar") : QStringLiteral("eliminar")) +
                              QStringLiteral(" el título número ") + titulo;
  plataforma::MsgBox(fallo);
  BarraEstado->FijeTextoPanel(1, fallo);
  return false;
}

// Back to the state before an operation is loaded. The box is enabled before setFocus because a
// disabled widget does not take keyboard focus, and confirmar stays hidden until SalgaOperacion
// loads titles.
void CIPRTDAT::Reinicie() {
  Menu->Boton(QStringLiteral("confirmar"))->setVisible(false);
  Titulos->Limpie();
  txOperacion->setEnabled(true);
  txOperacion->clear();
  txOperacion->setFocus();
}
