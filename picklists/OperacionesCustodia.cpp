#include "picklists/OperacionesCustodia.h"

#include <QLineEdit>

#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "platform/ui/Cuadricula.h"

const std::vector<CajaBusqueda>& CajasOperacionesCustodia() {
  static const std::vector<CajaBusqueda> cajas{
      {"txNem_dep", "nem_dep", "c", "Código de depositante"},
      {"txNem_suc", "nem_suc", "c", "Código de sucursal"},
      {"txCod_cuenta", "c.cod_cta+c.cod_sub", "", "Código de cuenta"},
      {"txNom_cuenta", "u.des_cta+u.des_suc", "", "Nombre de la cuenta"},
      {"txIsin", "num_isi", "e", "Número de ISIN"},
      {"txNem_emi", "nem_emi", "c", "Código de ente emisor"},
      {"txNem_ins", "nem_ins", "c", "Código de instrumento"},
      {"txFec_emi", "fec_emi", "e", "Fecha de emisión", "F"},
      {"txOperacion", "operacion", "c", "Número de operación"},
      {"txFec_ven", "fec_ven", "e", "Fecha de vencimiento", "F"},
      {"txCustodio", "cod_custodio", "c", "Código de custodio", "N"},
      {"txCtaCustodio", "num_cuenta", "c", "Número de cuenta en custodio"}};
  return cajas;
}

void PermitaNombreCuenta(const FormaCodigos& forma) {
  forma.Caja("txNom_cuenta")->setEnabled(!Funciones_Varias::EsBolsaORegulador());
}

void FormateeColumna(const FormaCodigos& forma, int columna, const char* formato) {
  forma.Cuadricula()->FijeFormatoColumna(columna, ModUtil::Formato(QString::fromLatin1(formato)));
}
