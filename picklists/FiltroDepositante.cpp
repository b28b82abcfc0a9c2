#include "picklists/FiltroDepositante.h"

#include <QFormLayout>
#include <QLineEdit>

#include "foundation/ConVal.h"
#include "foundation/ModUtil_Teclas.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"

void FiltroDepositante::CreeFiltroDepositante(QWidget* padre, QFormLayout* formulario,
                                              const std::function<QLineEdit*(const char*)>& caja,
                                              std::function<bool()> puedeEscoger, bool sucursalBusca) {
  etNem_dep = new EtiquetaClic(QStringLiteral("Código de depositante"), padre);
  etNem_suc = new EtiquetaClic(QStringLiteral("Código de sucursal"), padre);
  txDepositante = caja("txDepositante");
  txNom_dep = caja("txNom_dep");
  txSucursal = caja("txSucursal");
  txNom_suc = caja("txNom_suc");
  formulario->addRow(etNem_dep, txDepositante);
  formulario->addRow(QString(), txNom_dep);
  formulario->addRow(etNem_suc, txSucursal);
  formulario->addRow(QString(), txNom_suc);
  for (QLineEdit* t : {txNom_dep, txNom_suc}) t->setReadOnly(true);

  for (QLineEdit* codigo : {txDepositante, txSucursal})
    plataforma::InstaleFiltroTeclas(codigo, [](int& tecla) { ModUtil::FiltreTeclaCodigo(tecla); });
  plataforma::InstaleSalida(txDepositante,
                            [this] { ConVal::SalgaDepositanteFiltro(*txDepositante, *txSucursal, *txNom_dep, *txNom_suc); });
  plataforma::InstaleSalida(txSucursal, [this] {
    bool encontrado = false;
    if (!txSucursal->text().trimmed().isEmpty())
      ConVal::ValideDepositante(*txDepositante, *txSucursal, *txNom_dep, *txNom_suc, true, 0, encontrado);
  });
  etNem_dep->alClic = [this, puedeEscoger] {
    if (puedeEscoger()) ConVal::EscojaDepositante(*txDepositante, *txSucursal, false);
  };
  etNem_suc->alClic = [this, puedeEscoger, sucursalBusca] {
    if (puedeEscoger()) ConVal::EscojaDepositante(*txDepositante, *txSucursal, sucursalBusca);
  };
}
