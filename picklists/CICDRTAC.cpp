#include "picklists/CICDRTAC.h"

#include <QLineEdit>

#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/ModUtil_Parametros.h"
#include "platform/ui/Cuadricula.h"

namespace cicdrtac_cpp {

const DisenoConsulta kDiseno{
    "CICDRTAC",
    "Consulta a la tabla de anotaciones utilizables",
    "t.tipo_anotacion, d.nom_dep, t.nem_dep, t.nem_suc",
    "custodia..INT_RELACION_TIPO_DEPOSITANTE t, marbo..CEDEPOSI d",
    "",
    "t.nem_dep=d.nem_dep and t.nem_suc=d.nem_suc",
    "tipo_anotacion",
    {"Tipo anotación", "Descripción entidad", "Código ", "Sucursal"},
    {
        {"txTipo_anotacion", "tipo_anotacion", "t", "Código de anotación"},
        {"txDescripcion", "descripcion", "t", "Descripción de la anotación"},
        {"txDepositante", "nem_dep", "t", "Código de depositante"},
        {"txSucursal", "nem_suc", "t", "Código de sucursal"},
        {"txNombreDepositante", "nom_dep", "d", "Descripción de la entidad"}}};

}  // namespace cicdrtac_cpp

CICDRTAC::CICDRTAC(QWidget* padre) : FormaCodigos(cicdrtac_cpp::kDiseno, padre) {}

void CICDRTAC::Preestablezca() {
  fConsulta.InicieConBusqueda = false;  // never at load
  restringida_ = Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("u"),
                                                  QStringLiteral("VORTA"))
                         .trimmed() != QLatin1String("COSUG") &&
                 ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA");
  Restrinja(false);
}

void CICDRTAC::Restrinja(bool conNombre) {
  QLineEdit* depositante = Caja("txDepositante");
  QLineEdit* sucursal = Caja("txSucursal");
  depositante->setEnabled(!restringida_);
  sucursal->setEnabled(!restringida_);
  if (!restringida_) return;
  depositante->setText(ModUtil::DevuelvaParametro("t"));
  sucursal->setText(ModUtil::DevuelvaParametro("e"));
  if (!conNombre) return;
  // The depositant's name, not the branch's, stays in the box: it keeps the list as it was.
  QLineEdit nombreSucursal;
  bool encontrado = false;
  ConVal::ValideDepositante(*depositante, *sucursal, *Caja("txNombreDepositante"), nombreSucursal,
                            true, 2, encontrado);
}

void CICDRTAC::Boton(const QString& clave) {
  fConsulta.Menu(clave);
  if (clave.toLower() != QLatin1String("limpiar")) return;
  Restrinja(true);
  Cuadricula()->Limpie();
}

void CICDRTAC::conDevuelvaValores() {
  Devuelva(0, pTipo);
  Devuelva(2, pDepositante);
  Devuelva(3, pSucursal);
}
