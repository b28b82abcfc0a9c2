#include "picklists/CICDCUENTA.h"

#include <QLineEdit>
#include <algorithm>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Mensajes.h"

namespace cicdcuenta_cpp {

const DisenoConsulta kDiseno{
    "CICDCUENTA",
    "Consulta a la tabla de cuentas de clientes",
    "c.nem_dep,c.nem_suc,c.cod_cta+c.cod_sub,c.des_cta+c.des_suc",
    "marbo..CECUENTA c, marbo..CEDEPOSI d",
    "c.nem_dep=d.nem_dep and c.nem_suc=d.nem_suc",
    "c.estado = 'A'",
    "4",
    {"Depositante", "Sucursal", "Código de cuenta", "Descripción"},
    {
        {"txNem_dep", "nem_dep", "c", "Código de depositante"},
        {"txNem_suc", "nem_suc", "c", "Código de sucursal"},
        {"txCod_cuenta", "c.cod_cta+c.cod_sub", "", "Código de cuenta"},
        {"txNom_dep", "nom_dep", "d", "Nombre de depositante"},
        {"txNom_suc", "nom_suc", "d", "Nombre de sucursal"},
        {"txNombreCuenta", "c.des_cta+c.des_suc", "", "Descripción de la cuenta"}},
    true};

}  // namespace cicdcuenta_cpp

CICDCUENTA::CICDCUENTA(QWidget* padre) : FormaCodigos(cicdcuenta_cpp::kDiseno, padre) {}

void CICDCUENTA::AjusteConsulta() {
  if (!Funciones_Varias::EsBolsaORegulador()) return;
  fConsulta.Sql_columnas =
      QStringLiteral("c.nem_dep,c.nem_suc,c.cod_cta+c.cod_sub,'* Acceso restringido*'");
  Caja("txNombreCuenta")->setEnabled(false);
}

void CICDCUENTA::Preestablezca() {
  if (Funciones_Varias::EsVacio(pDepositante.Texto()) || Funciones_Varias::EsVacio(pSucursal.Texto()))
    return;
  ModUtil::EjecuteSql(QStringLiteral("select nem_dep, nem_suc from marbo..CEDEPOSI where nem_dep=") +
                      ModUtil::EncierreEnComillas(pDepositante.Texto()) +
                      QStringLiteral(" and nem_suc=") + ModUtil::EncierreEnComillas(pSucursal.Texto()));
  if (!Funciones_Varias::HayFila()) return;
  Fije(Caja("txNem_dep"), Funciones_Varias::DevuelvaColumna(1));
  Fije(Caja("txNem_suc"), Funciones_Varias::DevuelvaColumna(2));
}

void CICDCUENTA::Boton(const QString& clave) {
  if (clave.toLower() == QLatin1String("buscar") &&
      std::none_of(fConsulta.Campo.begin(), fConsulta.Campo.end(),
                  [](const auto& c) { return Funciones_Varias::TieneValorCampo(*c); })) {
    plataforma::MsgBox(QStringLiteral(
        "Por favor escriba algún valor en alguno de los campos para delimitar la búsqueda"));
    return;
  }
  fConsulta.Menu(clave);
}

void CICDCUENTA::conDevuelvaValores() {
  Devuelva(0, pDepositante);
  Devuelva(1, pSucursal);
  Devuelva(2, pCuenta);
}
