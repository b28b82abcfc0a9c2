// The exemption frame of the account screen: its three faces (hidden, full, reason only), the
// grid of issuer-currency pairs checked cell by cell, a stored pair deleted at once, and the
// save or removal of the exemption.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/ImagenesTeclas.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Puntero.h"
#include "registry/CIMACUEN.h"
#include "registry/HilerasExentos.h"
#include "shell/GlobalesConsola.h"

using ModUtil::EncierreEnComillas;

namespace cimacuen_exenciones_cpp {

// New lines carry "0" in the control column and pairs read by llena_grid_exentos carry "1".
// BorreLinea goes by that mark to decide whether a line also has a row in the table.
const QStringList kLineaNueva = {QString(), QString(), QStringLiteral("0")};

QString Parametro(const char* letra) { return ModUtil::DevuelvaParametro(letra); }

// The companion box must exist before its label, so CreeExentos makes the three boxes first.
QLabel* Rotulo(QWidget* padre, const char* nombre, const char* texto, QWidget* companero) {
  auto* r = new QLabel(QString::fromUtf8(texto), padre);
  r->setObjectName(QString::fromLatin1(nombre));
  r->setBuddy(companero);
  return r;
}

QLineEdit* Caja(QWidget* padre, const char* nombre, int largo) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setMaxLength(largo);
  return c;
}

// Table and column names are joined to the query bare, so they must be constants of the code; just
// the code passes through EncierreEnComillas. An empty or non-numeric answer converts to 0 and
// counts as not existing.
bool Existe(const QString& tabla, const QString& columna, const QString& codigo) {
  return ModUtil::DevuelvaValor(QStringLiteral("select count(*) from marbo..") + tabla + QStringLiteral(" where ") + columna +
                                QStringLiteral(" = ") + EncierreEnComillas(codigo))
             .toInt() > 0;
}

}  // namespace cimacuen_exenciones_cpp

// Builds the frame and leaves it hidden; CaraExenta is what shows it. ConecteExentos uses the
// pointers set here, so it has to run afterwards.
void CIMACUEN::CreeExentos() {
  using namespace cimacuen_exenciones_cpp;
  Exentos = CreeCuadricula(frmExenta, "Exentos", {"Emisor", "Moneda", "Control"});
  Exentos->FijeEditable(true);
  txtnum_ofi = Caja(frmExenta, "txtnum_ofi", 20);
  // Ten characters hold a date as dd/mm/yyyy, the layout that GrabeExentos cuts by position.
  txFecha = Caja(frmExenta, "txFecha", 10);
  txtMotivo = Caja(frmExenta, "txtMotivo", 200);
  lblnum_ofi = Rotulo(frmExenta, "lblnum_ofi", "Número de oficio", txtnum_ofi);
  lblFecha = Rotulo(frmExenta, "lblFecha", "Vencimiento del oficio", txFecha);
  lblMotivo = Rotulo(frmExenta, "lblMotivo", "Motivo", txtMotivo);
  CmdBorraLinea = plataforma::BotonImagen(frmExenta, QStringLiteral("CmdBorraLinea"), QStringLiteral("borrar"),
                                          QStringLiteral("Borra línea"), QStringLiteral("Borrar la línea actual"));
  auto* g = new QGridLayout(frmExenta);
  // The grid spans the four rows of the first column, beside the three labelled boxes and the
  // button.
  g->addWidget(Exentos, 0, 0, 4, 1);
  g->addWidget(lblnum_ofi, 0, 1);
  g->addWidget(txtnum_ofi, 0, 2);
  g->addWidget(lblFecha, 1, 1);
  g->addWidget(txFecha, 1, 2);
  g->addWidget(lblMotivo, 2, 1);
  g->addWidget(txtMotivo, 2, 2);
  g->addWidget(CmdBorraLinea, 3, 2, Qt::AlignLeft);
  frmExenta->hide();
}

void CIMACUEN::ConecteExentos() {
  connect(chkExenta, &QCheckBox::toggled, this, [this](bool marcada) { MarqueExenta(marcada); });
  for (QLineEdit* caja : {txtnum_ofi, txFecha}) {
    plataforma::InstaleFiltroTeclas(caja, [caja](int& t) { Funciones_Varias::AvanceConEnter(caja, t); });
    // textEdited fires when the user types and not on setText, so values placed by code leave the
    // change flag alone.
    connect(caja, &QLineEdit::textEdited, this, [this] { CambioExentos = 1; });
  }
  plataforma::InstaleEntrada(txFecha, [this] { ModUtil::Sel(txFecha); });
  plataforma::InstaleSalidaValidada(txFecha, [this] { return Funciones_Varias::ValideFecha(txFecha, false, true, false, false); });
  connect(CmdBorraLinea, &QPushButton::clicked, this, [this] { BorreLinea(); });
  // The control mark is closed to typing because BorreLinea relies on it to decide on a delete in
  // the table.
  connect(Exentos, &plataforma::Cuadricula::AntesDeEditar, this,
          [](int, int columna, bool& impedir) { impedir = columna == kControl; });
  connect(Exentos, &plataforma::Cuadricula::CeldaPorAceptar, this,
          [this](int fila, int columna, const QString& texto, bool& rechazar) { rechazar = !AcepteCelda(fila, columna, texto); });
  // The next cell opens once the edit that was accepted has closed.
  connect(Exentos, &plataforma::Cuadricula::CeldaCambio, this, [this](int fila, int columna) {
    // Row and column are captured by value, since the queued step runs after the signal has
    // returned. An accepted issuer leads to the currency of the same row, and an accepted currency
    // to SigaEnMoneda.
    QMetaObject::invokeMethod(
        this,
        [this, fila, columna] {
          if (columna == kMoneda) SigaEnMoneda(fila);
          else if (columna == kEmisor) Exentos->FijeFilaActual(fila, kMoneda);
        },
        Qt::QueuedConnection);
  });
  connect(Exentos, &plataforma::Cuadricula::TeclaCelda, this, [this](int fila, int columna, int& tecla) {
    // 13 is Enter. During an edit the key is left to the editor, whose accepted value moves on
    // through CeldaCambio; outside an edit this handler makes the same move itself.
    if (tecla != 13 || Exentos->EnEdicion()) return;
    tecla = 0;
    if (columna == kMoneda) SigaEnMoneda(fila);
    else Exentos->FijeFilaActual(fila, columna + 1);
  });
}

// The full face over the account list, or the reason alone while an exemption is removed.
void CIMACUEN::CaraExenta(bool completa) {
  // The casts give the braced list a single element type, without which the loop would not
  // compile.
  for (QWidget* w : {static_cast<QWidget*>(Exentos), static_cast<QWidget*>(lblnum_ofi),
                     static_cast<QWidget*>(txtnum_ofi), static_cast<QWidget*>(lblFecha), static_cast<QWidget*>(txFecha),
                     static_cast<QWidget*>(CmdBorraLinea)}) {
    w->setVisible(completa);
    // Enabling here undoes whatever an earlier account left disabled. MuestreExentos therefore
    // applies SoloTerceros after calling this method, not before.
    w->setEnabled(completa);
  }
  // The reason appears in both faces because saving and removing both send it as @motivo.
  for (QWidget* w : {static_cast<QWidget*>(lblMotivo), static_cast<QWidget*>(txtMotivo)}) {
    w->setVisible(true);
    w->setEnabled(true);
  }
  Frame4->hide();
  tabla->hide();
  frmExenta->show();
}

// ExentaAlMostrar keeps what the account was when shown, and Exenta what the box asks for now.
// Shown exempt (1) and then unticked gives Exenta 0 with a change pending, which GrabeExentos
// takes as a removal. Shown not exempt (0), ticked and unticked again, ends at 0 and 0 with
// nothing pending.
void CIMACUEN::MarqueExenta(bool marcada) {
  if (marcada) {
    CaraExenta(true);
    Exenta = 1;
    // Ticking counts as a change when the account was not exempt on display; otherwise the flag
    // keeps its earlier value.
    if (ExentaAlMostrar != 1) CambioExentos = 1;
    Exentos->AgregueFila(cimacuen_exenciones_cpp::kLineaNueva);
    return;
  }
  // The account list comes back first in both cases. When a removal is pending, CaraExenta(false)
  // hides it again and brings up the frame with the reason alone.
  frmExenta->hide();
  Frame4->show();
  tabla->show();
  Exentos->Limpie();
  Exenta = 0;
  if (ExentaAlMostrar != 0) {
    CambioExentos = 1;
    CaraExenta(false);
  } else {
    CambioExentos = 0;
  }
}

// Takes the check box as the state of the account just loaded, so the box must be set before this
// call. It sets the starting point, ExentaAlMostrar, against which MarqueExenta and GrabeExentos
// later compare.
void CIMACUEN::MuestreExentos() {
  Exentos->Limpie();
  if (chkExenta->isChecked()) {
    CaraExenta(true);
    // Has to follow CaraExenta(true), which enables these same controls. With SoloTerceros they
    // stay visible but closed to changes.
    for (QWidget* w : {static_cast<QWidget*>(txtnum_ofi), static_cast<QWidget*>(txFecha), static_cast<QWidget*>(txtMotivo),
                       static_cast<QWidget*>(CmdBorraLinea), static_cast<QWidget*>(Exentos)})
      w->setEnabled(!SoloTerceros);
    ExentaAlMostrar = 1;
    llena_grid_exentos();
  } else {
    frmExenta->hide();
    Frame4->show();
    tabla->show();
    ExentaAlMostrar = 0;
  }
  // Cleared last, so that nothing done while loading counts as an edit by the user.
  CambioExentos = 0;
}

// Lists the pairs of an account in state A or S. Both tables have the four key columns, so the
// conditions need the e. and c. prefixes to avoid ambiguous names.
void CIMACUEN::llena_grid_exentos() {
  Exentos->Limpie();
  plataforma::FijePuntero(plataforma::vbHourglass);
  ModUtil::EjecuteSql(QStringLiteral(
      "select e.nem_emi, e.cod_mon from marbo..CUENTAS_EMISORES_EXENTOS e, marbo..CECUENTA c where e.nem_dep = c.nem_dep "
      "and e.nem_suc = c.nem_suc and e.cod_cta = c.cod_cta and e.cod_sub = c.cod_sub and c.estado in ('A', 'S')") +
                      Llave(QStringLiteral(" and "), QStringLiteral("c.")) + QStringLiteral(" order by e.nem_emi, e.cod_mon"));
  // Reading until HayFila fails uses up the whole result. Columns count from 1, and the "1" added
  // to each row marks the pair as stored.
  while (Funciones_Varias::HayFila())
    Exentos->AgregueFila({Funciones_Varias::DevuelvaColumna(1).trimmed(), Funciones_Varias::DevuelvaColumna(2).trimmed(),
                          QStringLiteral("1")});
  // A blank line closes the grid even when no pair was found, so there is a place to type.
  Exentos->AgregueFila(cimacuen_exenciones_cpp::kLineaNueva);
  plataforma::FijePuntero(plataforma::vbDefault);
}

// A typed issuer or currency: refused with its box, the cell keeping what it held.
bool CIMACUEN::AcepteCelda(int fila, int columna, const QString& texto) {
  // The control column passes without checks and without raising the change flag.
  if (columna == kControl) return true;
  CambioExentos = 1;
  const bool moneda = columna == kMoneda;
  const QString codigo = texto.trimmed();
  // The grid still holds the old text while the edit is being judged. The new half of the pair
  // comes from the argument and the other half from the row.
  const QString emisor = moneda ? Exentos->Texto(fila, kEmisor).trimmed() : codigo;
  const QString cod_mon = moneda ? codigo : Exentos->Texto(fila, kMoneda).trimmed();
  bool repetido = false;
  // Duplicates are sought once both halves are present, and the row itself is skipped so that
  // retyping its own value is allowed. With AA-USD in row 0 and AA in row 1, typing USD in row 1
  // is refused, while typing it again in row 0 passes.
  if (!emisor.isEmpty() && !cod_mon.isEmpty())
    for (int f = 0; f < Exentos->CantidadFilas(); ++f)
      if (f != fila && Exentos->Texto(f, kEmisor).trimmed() == emisor && Exentos->Texto(f, kMoneda).trimmed() == cod_mon)
        repetido = true;
  // The first reason found is the one shown. Blank and repeated values are settled in memory, so
  // the database is asked just for codes that pass both tests.
  QString aviso;
  if (codigo.isEmpty())
    aviso = moneda ? QStringLiteral("Debe de Indicar la Moneda") : QStringLiteral("Debe de Indicar el Emisor");
  else if (repetido)
    aviso = QStringLiteral("Ya existe este emisor - moneda registrado");
  else if (moneda && !cimacuen_exenciones_cpp::Existe(QStringLiteral("CEMONEDA"), QStringLiteral("cod_mon"), codigo))
    aviso = QStringLiteral("Moneda digitada no existe");
  else if (!moneda && !cimacuen_exenciones_cpp::Existe(QStringLiteral("CEMISORE"), QStringLiteral("nem_emi"), codigo))
    aviso = QStringLiteral("Emisor digitado no existe");
  if (aviso.isEmpty()) return true;
  plataforma::MsgBox(aviso);
  Exentos->FijeFilaActual(fila, columna);
  return false;
}

// A complete row goes on to the issuer of the next one, a new last row when needed.
void CIMACUEN::SigaEnMoneda(int fila) {
  // An incomplete row stops the advance. With three rows, a complete row 2 is the last, so row 3
  // is added before its issuer opens; a complete row 0 goes to row 1 and adds nothing.
  if (Exentos->Texto(fila, kEmisor).trimmed().isEmpty() || Exentos->Texto(fila, kMoneda).trimmed().isEmpty()) return;
  if (fila == Exentos->CantidadFilas() - 1) Exentos->AgregueFila(cimacuen_exenciones_cpp::kLineaNueva);
  Exentos->ActiveCelda(fila + 1, kEmisor);
}

void CIMACUEN::BorreLinea() {
  // A negative row means that none is current; then nothing is deleted, though the change flag
  // still rises.
  const int fila = Exentos->FilaActual();
  if (fila >= 0) {
    const QString emisor = Exentos->Texto(fila, kEmisor).trimmed();
    const QString moneda = Exentos->Texto(fila, kMoneda).trimmed();
    // A row counts as stored when it has both codes and the mark "1". Lines typed since the grid
    // was filled leave the grid without touching the table.
    if (!emisor.isEmpty() && !moneda.isEmpty() && Exentos->Texto(fila, kControl).trimmed() == QLatin1String("1")) {
      // The audit entry is written ahead of the delete and names the account and the pair, read
      // while the row is still in the grid.
      CERUTINA::RegistreBitacora(QStringLiteral("VORTA"), QStringLiteral("CIMACUEN"), cimacuen_exenciones_cpp::Parametro("e"),
                                 cimacuen_exenciones_cpp::Parametro("u"),
                                 QStringLiteral("Borrado emisor-moneda exenta cuenta: ") + txDepositante->text().trimmed() +
                                     QLatin1Char(',') + txSucursal->text().trimmed() + QLatin1Char(',') + NumeroCuenta() +
                                     QLatin1Char(',') + emisor + QLatin1Char('-') + moneda);
      // The issuer and currency conditions narrow the delete to one pair; with the account key
      // alone, all its pairs would go.
      ModUtil::EjecuteSql(QStringLiteral("delete marbo..CUENTAS_EMISORES_EXENTOS") + Llave() +
                          QStringLiteral(" and nem_emi = ") + EncierreEnComillas(emisor) + QStringLiteral(" and cod_mon = ") +
                          EncierreEnComillas(moneda));
    }
  }
  CambioExentos = 1;
  if (fila >= 0) {
    Exentos->FijeFilaActual(fila, kEmisor);
    Exentos->ElimineFila(fila);
  }
  // The grid keeps at least one line, so typing can go on after the last one is deleted.
  if (Exentos->CantidadFilas() == 0) Exentos->AgregueFila(cimacuen_exenciones_cpp::kLineaNueva);
}

void CIMACUEN::LimpiaHileras() {
  Hileras.clear();
  // GrabeExentos indexes the list up to kMaximoHileras, so it is filled with empty strings to that
  // size and not just cleared.
  for (int i = 0; i < HilerasExentos::kMaximoHileras; ++i) Hileras.append(QString());
  CantidadPares = 0;
  HilerasExcedidas = false;
}

// Turns the grid into the packed strings that GrabeExentos sends, leaving the strings, the pair
// count and the overflow mark in members. Blank lines, such as the trailing one, are also handed
// to Empaquete.
void CIMACUEN::LlenaHileras() {
  LimpiaHileras();
  std::vector<std::pair<QString, QString>> pares;
  for (int f = 0; f < Exentos->CantidadFilas(); ++f)
    pares.emplace_back(Exentos->Texto(f, kEmisor).trimmed(), Exentos->Texto(f, kMoneda).trimmed());
  const HilerasExentos::Empaque e = HilerasExentos::Empaquete(pares);
  Hileras = e.hileras;
  CantidadPares = e.pares;
  HilerasExcedidas = e.excedido;
  // The user is told here, and GrabeExentos then stops on the same flag. The limit is padded to
  // three digits, so 12 would read 012.
  if (HilerasExcedidas)
    plataforma::MsgBox(QStringLiteral("Excedió máximo de hileras, valor del máximo es: ") +
                           QStringLiteral("%1").arg(HilerasExentos::kMaximoHileras, 3, 10, QLatin1Char('0')),
                       plataforma::vbQuestion, gNombreEmpresa);
}

// Tells whether there is at least one complete pair. The blank last line and half-filled lines do
// not count.
bool CIMACUEN::VerifiqueExentos() const {
  for (int f = 0; f < Exentos->CantidadFilas(); ++f)
    if (!Exentos->Texto(f, kEmisor).trimmed().isEmpty() && !Exentos->Texto(f, kMoneda).trimmed().isEmpty()) return true;
  return false;
}

// Exenta 1 runs the inclusion procedure, for new and changed exemptions alike. Exenta 0 on an
// account shown as exempt runs the removal, and 0 on one that was not exempt runs nothing.
void CIMACUEN::GrabeExentos() {
  using cimacuen_exenciones_cpp::Parametro;
  const QString numero = NumeroCuenta();
  // The account number travels in two parts, the first three characters and the next three: 123456
  // goes as @cod_cta 123 and @cod_sub 456.
  const QString cuenta = QStringLiteral("@forma='CIMACUEN',@usuario=") + EncierreEnComillas(Parametro("u")) +
                         QStringLiteral(",@sistema='VORTA',@empresa=") + EncierreEnComillas(Parametro("e")) +
                         QStringLiteral(",@nem_dep=") + EncierreEnComillas(txDepositante->text().trimmed()) +
                         QStringLiteral(",@nem_suc=") + EncierreEnComillas(txSucursal->text().trimmed()) +
                         QStringLiteral(",@cod_cta=") + EncierreEnComillas(numero.left(3)) + QStringLiteral(",@cod_sub=") +
                         EncierreEnComillas(numero.mid(3, 3));
  const bool quita = Exenta == 0 && ExentaAlMostrar != 0;
  if (!quita && Exenta != 1) return;
  QString sql;
  if (quita) {
    sql = QStringLiteral("exec marbo..sp_CUST_elimina_exentos ") + cuenta + QStringLiteral(",@motivo=") +
          EncierreEnComillas(txtMotivo->text());
  } else {
    LlenaHileras();
    if (HilerasExcedidas) return;
    const QString fecha = txFecha->text();
    // The date is turned round by position: 05/11/2024 gives 2024, then 11, then 05, sent as
    // 20241105. An empty box yields an empty literal.
    sql = QStringLiteral("exec marbo..sp_CUST_incluye_exentos ") + cuenta + QStringLiteral(",@cta_exe=1,@num_ofi=") +
          EncierreEnComillas(txtnum_ofi->text().trimmed()) + QStringLiteral(",@fec_ven=") +
          EncierreEnComillas(fecha.mid(6, 4) + fecha.mid(3, 2) + fecha.mid(0, 2)) + QStringLiteral(",@motivo=") +
          EncierreEnComillas(txtMotivo->text()) + QStringLiteral(",@borrado=0,@cuantos=") +
          QStringLiteral("%1").arg(CantidadPares, 3, 10, QLatin1Char('0'));
    // Every @hilera parameter is sent, blanks included. Their names count from 1 and the list from
    // 0, so @hilera1 takes Hileras[0].
    for (int i = 0; i < HilerasExentos::kMaximoHileras; ++i)
      sql += QStringLiteral(",@hilera") + QString::number(i + 1) + QLatin1Char('=') + EncierreEnComillas(Hileras[i].trimmed());
  }
  ModUtil::EjecuteSql(sql);
  if (!Funciones_Varias::HayFila()) return ModUtil::CanceleResultados();
  // A "1" in the first column means failure. It is read before CanceleResultados drops the answer.
  const bool fallo = Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("1");
  ModUtil::CanceleResultados();
  // One procedure serves both inclusion and modification, so the state at display decides which
  // wording the user sees.
  const bool modifica = ExentaAlMostrar != 0;
  if (!fallo) {
    plataforma::MsgBox(quita       ? QStringLiteral("Cuenta exenta se eliminó correctamente")
                       : modifica ? QStringLiteral("Cuenta exenta se modificó correctamente")
                                  : QStringLiteral("Cuenta exenta se incluyó correctamente"),
                       plataforma::vbInformation);
    return;
  }
  plataforma::Beep();
  plataforma::MsgBox(quita       ? QStringLiteral("Se presentó un error al eliminar cuenta exenta")
                     : modifica ? QStringLiteral("Se presentó un error al modificar cuenta exenta")
                                : QStringLiteral("Se presentó un error al incluir cuenta exenta"),
                     plataforma::vbCritical);
}
