#include "picklists/CICDRECHAS.h"

#include <QBoxLayout>
#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

CICDRECHAS::CICDRECHAS(QWidget* padre)
    : FormaProcedimiento("CICDRECHAS", "Consulta de asignaciones a Terceros rechazadas", "Terceros",
                         {{"salir", "Terminar"}},
                         {{"Operación"}, {"Consecutivo"}, {"Depositante"}, {"Sucursal"}, {"Nombre"},
                          {"Denominaciones", "#,##0"}, {"Monto", "#,##0.00"}},
                         padre) {
  setModal(false);
  lbDepositante = new EtiquetaClic(QStringLiteral("Depositante"), this);
  txDepositante = new QLineEdit(this);
  txDepositante->setObjectName(QStringLiteral("txDepositante"));
  txSucursal = new QLineEdit(this);
  txSucursal->setObjectName(QStringLiteral("txSucursal"));
  PrepareCaja(txDepositante);
  PrepareCaja(txSucursal);
  plataforma::InstaleSalida(txDepositante, [this] { SalgaDepositante(); });
  plataforma::InstaleSalida(txSucursal, [this] { SalgaSucursal(); });
  lbDepositante->alClic = [this] { ConVal::EscojaDepositante(*txDepositante, *txSucursal, false); };
  Encabezado()->addWidget(lbDepositante);
  Encabezado()->addWidget(txDepositante);
  Encabezado()->addWidget(txSucursal);
  Encabezado()->addStretch(1);
}

CICDRECHAS* CICDRECHAS::Abra(const Portador& depositante, const Portador& sucursal, QWidget* padre) {
  auto* forma = new CICDRECHAS(padre);
  forma->setAttribute(Qt::WA_DeleteOnClose);
  forma->pDepositante = depositante;
  forma->pSucursal = sucursal;
  forma->show();
  return forma;
}

void CICDRECHAS::PrepareCaja(QLineEdit* caja) {
  plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  plataforma::InstaleFiltroTeclas(caja, [caja](int& tecla) {
    ModUtil::FiltreTeclaCodigo(tecla);
    Funciones_Varias::AvanceConEnter(caja, tecla);
  });
}

void CICDRECHAS::LleneLista() {
  txDepositante->setText(pDepositante.Texto());
  txSucursal->setText(pSucursal.Texto());
  txDepositante->setEnabled(false);
  txSucursal->setEnabled(false);
  if (txDepositante->text().isEmpty()) return;
  cuadricula->Limpie();
  const QString sql = QStringLiteral(" exec custodia..sp_EST_recuperarechazadas ") +
                      ModUtil::EncierreEnComillas(txDepositante->text()) + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(txSucursal->text());
  if (AgregueFilas(sql) == 0) {
    plataforma::MsgBox(QStringLiteral("No existen operaciones rechazadas"));
    cuadricula->setEnabled(false);
  }
}

void CICDRECHAS::ProceseOpcion(const QString& clave) {
  if (clave == QLatin1String("salir")) close();
}

// The lowest branch of the depositant; "?????" and a beep when it has none.
void CICDRECHAS::SalgaDepositante() {
  if (txDepositante->text().isEmpty()) {
    txSucursal->clear();
    return;
  }
  const QString sucursal = ModUtil::DevuelvaValor(QStringLiteral("select min(nem_suc) from marbo..CEDEPOSI where nem_dep=") +
                                                  ModUtil::EncierreEnComillas(txDepositante->text()));
  if (sucursal.trimmed().isEmpty()) {
    txSucursal->setText(QStringLiteral("?????"));
    Funciones_Varias::Pite();
    return;
  }
  txSucursal->setText(sucursal);
}

void CICDRECHAS::SalgaSucursal() {
  ModUtil::EjecuteSql(QStringLiteral("select 1 from marbo..CEDEPOSI\r\nwhere nem_dep=") +
                      ModUtil::EncierreEnComillas(txDepositante->text()) + QStringLiteral("\r\nand nem_suc=") +
                      ModUtil::EncierreEnComillas(txSucursal->text()));
  if (Funciones_Varias::HayFila()) return;
  Funciones_Varias::Pite();
  txDepositante->setFocus();
}
