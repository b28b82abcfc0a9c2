#include "apps/vorta/tests/PreparacionesCuadriculas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "foundation/claCliente.h"
#include "intl/assignment/CIPRAGRTIT.h"
#include "intl/assignment/CIPRASICOM.h"
#include "intl/assignment/CIPRASICOV.h"
#include "intl/assignment/CIPRVEPO.h"
#include "intl/instructions/CIPRASIICO.h"
#include "intl/instructions/CIPRASIIVE.h"
#include "intl/transfers/CIPRTAMA.h"
#include "intl/transfers/CIPRTDAT.h"
#include "local/capture/CETITULO.h"
#include "local/movements/CEAPRENT.h"
#include "local/movements/CEFRAMAC.h"
#include "local/movements/CESALIDA.h"
#include "local/movements/CETRADEP.h"
#include "local/movements/CETRAISI.h"
#include "local/movements/CETRASPA.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "registry/CIMACUEN.h"
#include "testing/TecleoCuadricula.h"

namespace pruebas {
namespace preparaciones_cuadriculas_cpp {

void Salga(QWidget* control) {
  QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(control, &sale);
}

// `texto` typed into `caja` and left, where the login may type there.
void Digite(QLineEdit* caja, const char* texto) {
  if (!caja->isEnabled()) return;
  caja->setText(QString::fromLatin1(texto));
  Salga(caja);
}

int Fila(const plataforma::Cuadricula& grilla, const char* texto, int columna = 0) {
  for (int f = 0; f < grilla.CantidadFilas(); ++f)
    if (grilla.Texto(f, columna).trimmed() == QLatin1String(texto)) return f;
  return -1;
}

// The focus goes to the grid with the user's double click.
void DobleClic(plataforma::Cuadricula& grilla, int fila) {
  if (fila < 0) return;
  grilla.setFocus();
  QApplication::processEvents();
  grilla.FijeFilaActual(fila, 0);
  emit grilla.DobleClicEn(plataforma::kZonaCelda, fila, 0);
}

void Marque(plataforma::Cuadricula& grilla, int fila) {
  grilla.Modelo().setData(grilla.Modelo().index(fila, 0), Qt::Checked, Qt::CheckStateRole);
}

template <class Pantalla>
Pantalla* De(QWidget& ventana) {
  if (auto* p = dynamic_cast<Pantalla*>(&ventana)) return p;
  return ventana.findChild<Pantalla*>();
}

// The exchange's operation of one pending title of BOREA.
void Titulo(QWidget& ventana) {
  auto* p = De<CETITULO>(ventana);
  if (!p || p->PRINCIPAL->CantidadFilas() > 0) return;
  if (p->PUESTO->isEnabled()) {
    p->PUESTO->click();
    Digite(p->VENDEDOR, "BOREA");
    Salga(p->SUCURSAL);
  }
  Digite(p->NUM_MOV, "202601207230");
}

// Its title number typed and left, which opens the title's coupon and amortisation lines.
void TituloConCupones(QWidget& ventana) {
  Titulo(ventana);
  auto* p = De<CETITULO>(ventana);
  if (!p || p->PRINCIPAL->CantidadFilas() == 0 || p->CUPON->CantidadFilas() > 0) return;
  pruebas::ClicEnCelda(*p->PRINCIPAL, 0, CETITULO::kNumTit);
  pruebas::Teclee(QStringLiteral("723001"));
  pruebas::Pulse(Qt::Key_Tab);
  QApplication::processEvents();
}

// ALDEB's operation of one title, typed with its date.
template <class Pantalla>
void Orden(QWidget& ventana) {
  auto* p = De<Pantalla>(ventana);
  if (!p) return;
  Digite(p->txtope_at, "202601207805");
  Salga(p->cboFec_Ope);
  if (p->TITCUPGRID->CantidadFilas() == 0) p->CmdRefrescar->click();
}

// ALDEB's holdings of one ISIN offered to BOREA.
void TraspasoIsin(QWidget& ventana) {
  auto* p = De<CETRAISI>(ventana);
  if (!p) return;
  Digite(p->txtnem_dep, "ALDEB");
  Digite(p->txtnem_suc, "ALDEB");
  p->txtcod_emi->setText(QStringLiteral("KTMHAC078107"));
  p->BusqueEmision();
  Digite(p->txtdep_com, "BOREA");
  Digite(p->txtsuc_com, "BOREA");
  p->CmdRefrescar->click();
}

// ALDEB's operation of DEPAL's macro-title; its distribution once the title is marked.
void Macrotitulo(QWidget& ventana) {
  auto* p = De<CEFRAMAC>(ventana);
  if (!p || p->TITCUPGRID->CantidadFilas() > 0) return;
  p->txtope_at->setText(QStringLiteral("202601207613"));
  p->SalgaNumero();
  p->SalgaFecha();
}
void FraccionMacrotitulo(QWidget& ventana) {
  Macrotitulo(ventana);
  auto* p = De<CEFRAMAC>(ventana);
  if (p && p->TITCUPGRID->CantidadFilas() > 0 && p->OBSERVGRID->CantidadFilas() == 0) Marque(*p->TITCUPGRID, 0);
}

// The broker's FENIX delivery, its second title chosen for distribution.
void Entrega(QWidget& ventana) {
  auto* p = De<CEAPRENT>(ventana);
  if (!p) return;
  p->CmdRefrescar->setFocus();
  p->CmdRefrescar->click();
  DobleClic(*p->OPEGRID, Fila(*p->OPEGRID, "202601207601"));
  DobleClic(*p->TITCUPGRID, p->TITCUPGRID->CantidadFilas() - 1);
}

// ALDEB's purchase `operacion` loaded as the user types it; null when the window is not the
// assignment's.
CIPRASICOM* Compra(QWidget& ventana, const char* operacion) {
  auto* p = De<CIPRASICOM>(ventana);
  if (!p) return nullptr;
  Digite(p->txDepositante, "ALDEB");
  p->txOperacion->setText(QString::fromLatin1(operacion));
  p->ValideOperacion(true);
  return p;
}
void Compra(QWidget& ventana) { Compra(ventana, "260001000"); }
// The regional purchase's denominations opened for redefinition.
void CompraRegional(QWidget& ventana) {
  CIPRASICOM* p = Compra(ventana, "260001002");
  if (!p) return;
  if (QAction* clave = p->Menu->Boton(QStringLiteral("denominaciones")); clave && clave->isVisible()) clave->trigger();
}

// ALDEB's sale of a position.
void VentaPosicion(QWidget& ventana) {
  auto* p = De<CIPRVEPO>(ventana);
  if (!p) return;
  Digite(p->txNem_dep, "ALDEB");
  p->txVenta->setText(QStringLiteral("260001158"));
  p->CargueVentaPosicion();
  p->txOperacion->setText(QStringLiteral("260001159"));
  p->ValideRecompra();
}

// The account marked exempt.
void Exenta(QWidget& ventana) {
  auto* p = De<CIMACUEN>(ventana);
  if (p && p->chkExenta->isEnabled() && !p->chkExenta->isChecked()) p->chkExenta->click();
}

// The purchase instruction's split of 1,000.00 to 000112, as the new instruction of ALDEB hands it.
void DistribucionCompra(QWidget& ventana) {
  auto* d = De<CIPRASIICO>(ventana);
  if (!d || d->Clientes->CantidadFilas() > 0) return;
  static std::vector<claCliente> clientes;
  clientes = {{QStringLiteral("000112"), ModUtil::NumeroDecimal(1000), QString()}};
  d->pFacial = ModUtil::NumeroDecimal(1000);
  d->pDepositante = d->pSucursal = QStringLiteral("ALDEB");
  d->pPuedeModificar = true;
  d->DetalleClientes = &clientes;
  d->Cargue();
}

// Sale instruction 101 of ALDEB (1,000.00 of TESUS tbill T270617 from operation 202600000049), as
// its screen hands it in modification.
void DistribucionVenta(QWidget& ventana) {
  auto* d = De<CIPRASIIVE>(ventana);
  if (!d || d->Clientes->CantidadFilas() > 0) return;
  static std::vector<claCliente> operaciones;
  operaciones = {{QStringLiteral("000112"), ModUtil::NumeroDecimal(1000), QStringLiteral("202600000049")}};
  d->pFacial = ModUtil::NumeroDecimal(1000);
  d->pDepositante = d->pSucursal = QStringLiteral("ALDEB");
  d->pPuedeModificar = true;
  d->DetalleOperaciones = &operaciones;
  d->pEmisor = QStringLiteral("TESUS");
  d->pInstrumento = QStringLiteral("tbill");
  d->pSerie = QStringLiteral("T270617");
  d->pCustodio = 1;
  d->pCtaCustodio = QStringLiteral("71235");
  d->pFecha = QStringLiteral("21/12/2026");
  d->pInstruccion = 101;
  d->Cargue();
}

// ALDEB's regional sale 260001152 covered from operation 202600001750, typed in the dialog.
void TitulosVenta(QWidget& ventana) {
  auto* d = De<CIPRAGRTIT>(ventana);
  if (!d || d->Titulos->CantidadFilas() > 0) return;
  d->pDepositante = d->pSucursal = QStringLiteral("ALDEB");
  d->pVenta = QStringLiteral("000260001152");
  d->pInstrumento = QStringLiteral("TP");
  d->Cargue();
  d->txOperacion->setText(QStringLiteral("202600001750"));
  d->CargueTitulos(false);
}

// A purchase's client lines and the server's proposal relating them to its sales.
void Relaciones(QWidget& ventana) {
  auto* d = De<CIPRASICOV>(ventana);
  if (!d || d->Relaciones->CantidadFilas() > 0) return;
  using N = ModUtil::NumeroDecimal;
  d->txOperacion->setText(QStringLiteral("000260001000"));
  d->pLlave = QStringLiteral("17");
  d->Llene({{"000112", N(3), N(1000), N(3000), N(2), N(2000),
             N(1000), "CUSLI", "CUSLI"},
            {"000240", N(1), N(5000), N(5000), N(1), N(5000),
             N(0), "CUSLI", "CUSLI"}},
           {"ALFARO QUESADA ANA", "CLIENTE 240"},
           {{"000240", "1", "5000.00", "000260001120", "CUSLI", "CUSLI"},
            {"000112", "2", "1000.00", "000260001090", "CUSLI", "CUSLI"}});
}

// The operation whose titles the movement or transfer takes, typed in the dialog and left.
template <class Dialogo>
void OperacionDeTitulos(QWidget& ventana, const char* operacion) {
  auto* d = De<Dialogo>(ventana);
  if (!d || d->Titulos->CantidadFilas() > 0) return;
  d->txOperacion->setText(QString::fromLatin1(operacion));
  Salga(d->txOperacion);
}

struct Preparacion {
  const char* ventana;
  const char* grilla;
  void (*prepare)(QWidget& ventana);
};
const Preparacion kPreparaciones[] = {
    {"mnuCETITULO", "PRINCIPAL", Titulo},
    {"mnuCETITULO", "CUPON", TituloConCupones},
    {"mnuCETITULO", "AMORT", TituloConCupones},
    {"mnuCETRASPA", "TITCUPGRID", Orden<CETRASPA>},
    {"mnuCETRADEP", "TITCUPGRID", Orden<CETRADEP>},
    {"mnuCESALIDA", "TITCUPGRID", Orden<CESALIDA>},
    {"mnuCETRAISI", "TITCUPGRID", TraspasoIsin},
    {"mnuCEFRAMAC", "TITCUPGRID", Macrotitulo},
    {"mnuCEFRAMAC", "OBSERVGRID", FraccionMacrotitulo},
    {"mnuCEAPRENT", "OBSERVGRID", Entrega},
    {"mnuCIPRASCO", "Denominaciones", Compra},
    {"CIPRASICOM", "Denominaciones", Compra},
    {"mnuCIPRASCO", "DenominacionesE", CompraRegional},
    {"CIPRASICOM", "DenominacionesE", CompraRegional},
    {"mnuCIPRVEPO", "Detalle", VentaPosicion},
    {"mnuCIMACUEN", "Exentos", Exenta},
    {"CIPRASIICO", "Clientes", DistribucionCompra},
    {"CIPRASIIVE", "Clientes", DistribucionVenta},
    {"CIPRAGRTIT", "Titulos", TitulosVenta},
    {"CIPRASICOV", "Relaciones", Relaciones},
    {"CIPRTAMA", "Titulos", [](QWidget& v) { OperacionDeTitulos<CIPRTAMA>(v, "202600001201"); }},
    {"CIPRTDAT", "Titulos", [](QWidget& v) { OperacionDeTitulos<CIPRTDAT>(v, "202600001150"); }},
};

}  // namespace preparaciones_cuadriculas_cpp

void PrepareCuadricula(QWidget& ventana, const QString& nombre, const QString& grilla) {
  for (const preparaciones_cuadriculas_cpp::Preparacion& p : preparaciones_cuadriculas_cpp::kPreparaciones)
    if (nombre == QLatin1String(p.ventana) && grilla == QLatin1String(p.grilla)) {
      p.prepare(ventana);
      QApplication::processEvents();
    }
}

}  // namespace pruebas
