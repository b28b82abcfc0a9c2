/*
 * Sets up the pending operations screen and turns a toolbar key into a run. The window opens in
 * one of two ways: free, with depositant, branch and days to fill in, or through ConCriterio,
 * bound to a search with those boxes disabled. Cargue tells the two apart by pCriterio, so the
 * criterion has to be set first. A key fixes the destination, the boxes are then copied into a
 * parameters structure, and GenereInforme works from that copy.
 */
#include "intl/reports/CIINOPEPEN.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

#include "foundation/ConVal.h"
#include "foundation/Int_Funciones.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"

CIINOPEPEN::CIINOPEPEN(QWidget* padre)
    : MarcoInforme("CIINOPEPEN", QStringLiteral("Informe de operaciones pendientes"), padre) {
  CreeBarra({{"Imprimir", "Enviar informe a impresora"},
             {"Visualizar", "Visualizar el informe"},
             {"Ascii", "Generar un archivo"},
             {"Salir", "Salir"}});
  QFormLayout* formulario = CreeFormulario();
  etNem_dep = Fila(formulario, "Código de depositante", txNem_dep, "txNem_dep", &txNom_dep, "txNom_dep");
  etNem_suc = Fila(formulario, "Código de sucursal", txNem_suc, "txNem_suc", &txNom_suc, "txNom_suc");
  Fila(formulario, "Incluir hasta", txDias, "txDias");
  // With digits alone in the box, the exit check further down has to deal just with an empty, zero
  // or too large number.
  SoloDigitos(txDias);
  Fila(formulario, "días después del", txFecha, "txFecha");
  txFecha->setReadOnly(true);
  veIncluir_completas = Marca(this, formulario,
                              "veIncluir_completas",
                              "Incluir las que tengan saldo cero y estén listas para realizar el traspaso");

  QObject::connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CIINOPEPEN::ProceseBoton);
  plataforma::InstaleSalida(txNem_dep, [this] { CompleteSucursal(); });
  // Looks up the names for the depositant and branch typed. It is a local, so the handlers below
  // take a copy of it; encontrado is required by the call and not used afterwards.
  const auto nombreSucursal = [this] {
    bool encontrado = false;
    ConVal::ValideDepositante(*txNem_dep, *txNem_suc, *txNom_dep, *txNom_suc, true, 0, encontrado);
  };
  plataforma::InstaleSalida(txNem_suc, nombreSucursal);
  // A pick from the list does the same follow-up as leaving the box: a new depositant brings its
  // lowest branch and both names.
  etNem_dep->alClic = [this] {
    ConVal::EscojaDepositante(*txNem_dep, *txNem_suc, false);
    CompleteSucursal();
  };
  etNem_suc->alClic = [this, nombreSucursal] {
    ConVal::EscojaDepositante(*txNem_dep, *txNem_suc, true);
    nombreSucursal();
  };
  plataforma::InstaleSalida(txDias, [this] {
    // toInt gives 0 for an empty box and for a number beyond the int range, so both get the
    // message and the value 1, just as "0" does.
    if (txDias->text().trimmed().toInt() > 0) return;
    plataforma::MsgBox(QStringLiteral("Debe indicar al menos UN día"));
    txDias->setText(QStringLiteral("1"));
  });
}

// The window is created without a parent, so no Qt parent will delete it. Both texts are stored
// before Cargue, which reads the criterion.
CIINOPEPEN* CIINOPEPEN::ConCriterio(const QString& criterio, const QString& descripcion) {
  auto* forma = new CIINOPEPEN;
  forma->pCriterio = criterio;
  forma->pDescripcion = descripcion;
  forma->Cargue();
  return forma;
}

void CIINOPEPEN::Cargue() {
  if (!pCriterio.isEmpty()) {
    // The search decides which operations are listed, so days and date are emptied. GenereInforme
    // accepts empty days when there is a criterion.
    txDias->clear();
    txFecha->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{txDias, veIncluir_completas, txNem_dep, txNem_suc, etNem_dep,
                                                      etNem_suc})
      w->setEnabled(false);
    // Leaves before the restriction and the default values, which apply to the free form.
    return;
  }
  if (DecidaRestriccion()) BloqueeDepositante(txNem_dep, txNem_suc, txNom_dep, txNom_suc, etNem_dep, etNem_suc);
  txFecha->setText(Int_Funciones::DevuelvaFechaTrabajo());
  txDias->setText(QStringLiteral("1"));
}

// A depositant without branches leaves the branch as it was.
void CIINOPEPEN::CompleteSucursal() { DepositanteConMenorSucursal(txNem_dep, txNem_suc, txNom_dep, txNom_suc); }

// Copies the boxes trimmed, along with gDestino, so the destination must be fixed before this is
// called.
CIINOPEPEN_Parametros CIINOPEPEN::Parametros() const {
  CIINOPEPEN_Parametros p;
  p.destino = gDestino;
  p.pCriterio = pCriterio;
  p.pDescripcion = pDescripcion;
  p.txNem_dep = txNem_dep->text().trimmed();
  p.txNom_dep = txNom_dep->text().trimmed();
  p.txNem_suc = txNem_suc->text().trimmed();
  p.txNom_suc = txNom_suc->text().trimmed();
  p.txDias = txDias->text().trimmed();
  p.txFecha = txFecha->text().trimmed();
  p.veIncluir_completas = veIncluir_completas->isChecked();
  p.restringido = restringido_;
  return p;
}

void CIINOPEPEN::ProceseBoton(const QString& clave) {
  // When FijeDestino returns false nothing is read or run, and the parameters of the last run stay
  // as they were.
  if (!FijeDestino(clave, "Imprimir", "Visualizar", "Ascii", "Salir")) return;
  // Kept before the run starts, so UltimosParametros gives this attempt even when the run fails.
  ultimos_ = Parametros();
  GenereInforme(ultimos_);
}
