// The international-custody lookups against the scripted connection: each list's statements,
// headings, box descriptions and the cells it hands back, as one table; then each list's own
// rules, and the openers that bind a screen's boxes to them.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "picklists/CICDBENE.h"
#include "picklists/CICDCONTRA.h"
#include "picklists/CICDCUEBAN.h"
#include "picklists/CICDCUECUS.h"
#include "picklists/CICDCUSTODI.h"
#include "picklists/CICDOPAN.h"
#include "picklists/CICDOPECUS.h"
#include "picklists/CICDRTAC.h"
#include "picklists/CICDSUFI.h"
#include "picklists/CICDTIAN.h"
#include "picklists/CICDTICU.h"
#include "picklists/CICDTIPINS.h"
#include "picklists/ConVal_Escoja.h"
#include "foundation/Portador.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "testing/EntornoFundacion.h"

namespace listas_custodia_test_cpp {

using Filas = std::vector<std::vector<std::string>>;

constexpr int kCajas = 11;
const char kNada[] = "antes";  // what the caller's boxes hold before the list opens

struct Llamador {
  QLineEdit caja[kCajas];
};

// A statement the load sends and the one value the server answers (none: no row).
struct Pregunta {
  std::string sql;
  std::vector<std::string> respuesta;
};

struct CasoCustodia {
  const char* forma;
  const char* lineaComandos;
  std::function<std::unique_ptr<FormaCodigos>(Llamador&)> cree;
  std::vector<const char*> titulos;
  std::vector<const char*> descripciones;
  std::vector<Pregunta> alMostrar;
  std::string busqueda;  // after every free box got v1, v2 ... (numbers: 1, 2 ...; dates: a day)
  std::vector<std::string> fila;
  std::vector<const char*> devuelto;  // the caller's boxes afterwards, as far as given
};

template <typename T, typename F>
std::function<std::unique_ptr<FormaCodigos>(Llamador&)> Cree(F fijar) {
  return [fijar](Llamador& l) {
    auto forma = std::make_unique<T>();
    fijar(*forma, l);
    return forma;
  };
}

const std::string kPerfilCorredor =
    "execute custodia..sp_UTIL_Perfil @usuario='CORREDOR'\r\n,@sistema='VORTA'\r\n,@perfil=null"
    "\r\n,@llamada='e'\r\n,@tipo_empresa='PUEST'";

const std::vector<const char*> kTitulosOperaciones{
    "Depositante", "Cuenta", "Emisión", "Operación", "Emitida", "Vencimiento", "Saldo",
    "Emisor", "Instrumento", "Custodio", "Cuenta", "", ""};
const std::vector<const char*> kTitulosAnotadas{
    "Depositante", "Cliente", "Emisión", "Operación", "Anotación", "Vencimiento", "Saldo",
    "Emisor", "Instrumento", "Custodio", "Cuenta", "", ""};
const std::vector<const char*> kDescripcionesOperaciones{
    "Código de depositante", "Código de sucursal", "Código de cuenta", "Nombre de la cuenta",
    "Número de ISIN", "Código de ente emisor", "Código de instrumento", "Fecha de emisión",
    "Número de operación", "Fecha de vencimiento", "Código de custodio",
    "Número de cuenta en custodio"};
const std::vector<std::string> kFilaOperacion{
    "ALDEB", "000112", "KTTESUS00118   ", "202600000035", "18/03/2026", "18/03/2027", "4000.00",
    "TESUS", "TBILL", "2", "NY55000", "NORTE", "T270318"};
const std::vector<std::string> kFilaAnotada{
    "ALDEB", "000112", "KTTESUS00118   ", "202600000035", "1", "18/03/2027", "700.00",
    "TESUS", "TBILL", "1", "71235", "ALDEB", "T270318"};
// Depositant, branch, account, custodian, custodian account, ISIN, operation, issuer,
// instrument, series, balance.
const std::vector<const char*> kOperacionDevuelta{
    "ALDEB", "NORTE", "000112", "2", "NY55000", "KTTESUS00118", "202600000035", "TESUS", "TBILL",
    "T270318", "4000.00"};

// The caller's eleven boxes; its depositant and branch hold `depositante`.
std::function<void(CICDOPECUS&, Llamador&)> OperacionesDe(const char* depositante) {
  return [depositante](CICDOPECUS& f, Llamador& l) {
    l.caja[0].setText(depositante);
    l.caja[1].setText(depositante);
    Portador* p[] = {&f.pDepositante, &f.pSucursal,  &f.pCuenta, &f.pCustodio,
                     &f.pCtaCustodio, &f.pIsin,      &f.pOperacion, &f.pEmisor,
                     &f.pInstrumento, &f.pSerie,     &f.pSaldo};
    for (int i = 0; i < kCajas; ++i) *p[i] = &l.caja[i];
  };
}

const CasoCustodia kCasos[] = {
    {"CICDCONTRA", "",
     Cree<CICDCONTRA>([](CICDCONTRA& f, Llamador& l) { f.pContraparte = &l.caja[0]; }),
     {"Contraparte", "Descripción"},
     {"Código de contraparte", "Nombre de la contraparte"},
     {},
     "select contraparte, nombre\r\n"
     " from custodia..INT_CONTRAPARTE\r\n"
     " where lower(contraparte)='v1' and lower(nombre)='v2'\r\n"
     " order by nombre\r\n",
     {"CPT0012345", "BANCO DE INVERSION ATLANTICO"},
     {"CPT0012345", kNada}},
    {"CICDTIAN", "", Cree<CICDTIAN>([](CICDTIAN& f, Llamador& l) { f.pTipo = &l.caja[0]; }),
     {"Tipo anotación", "Descripción"},
     {"Código de anotación", "Descripción de la anotación"},
     {},
     "select tipo_anotacion, descripcion\r\n"
     " from custodia..INT_TIPO_ANOTACION\r\n"
     " where lower(tipo_anotacion)='v1' and lower(descripcion)='v2'\r\n"
     " order by tipo_anotacion\r\n",
     {"GAR", "GARANTIA DE OPERACIONES"},
     {"GAR"}},
    {"CICDCUSTODI", "",
     Cree<CICDCUSTODI>([](CICDCUSTODI& f, Llamador& l) { f.Parametro = &l.caja[0]; }),
     {"Código custodio", "Nombre"},
     {"Código de custodio", "Nombre del custodio"},
     {},
     "select cod_custodio, nom_custodio\r\n"
     " from custodia..INT_CUSTODIO\r\n"
     " where cod_custodio=1 and lower(nom_custodio)='v2'\r\n"
     " order by nom_custodio\r\n",
     {"2", "CUSTODIA GLOBAL NUEVA YORK"},
     {"2"}},
    {"CICDCUECUS", "",
     Cree<CICDCUECUS>([](CICDCUECUS& f, Llamador& l) {
       f.Cod_custodio = 9;  // no such custodian: the boxes stay free, nothing is listed
       f.Parametro = &l.caja[0];
     }),
     {"Custodio", "Número cuenta", "Nombre"},
     {"Código de custodio", "Nombre del custodio", "Número de cuenta", "Descripción de la cuenta"},
     {{"select nom_custodio from custodia..INT_CUSTODIO where cod_custodio=9", {}}},
     "select c.nom_custodio, u.num_cuenta, u.nom_cuenta\r\n"
     " from custodia..INT_CUSTODIO c, custodia..INT_CUENTA_CUSTODIO u\r\n"
     " where c.cod_custodio=1 and lower(c.nom_custodio)='v2' and lower(u.num_cuenta)='v3'"
     " and lower(u.nom_cuenta)='v4' and c.cod_custodio= u.cod_custodio\r\n"
     " order by u.nom_cuenta\r\n",
     {"CLEARSTREAM BANKING S.A.", "71235", "CLIENTES ALDEBARAN"},
     {"71235"}},
    {"CICDTIPINS", "",
     Cree<CICDTIPINS>([](CICDTIPINS& f, Llamador& l) {
       l.caja[0].setText("1");
       f.pCod_custodio = &l.caja[0];
       f.pCod_instruccion = &l.caja[1];
     }),
     {"Código custodio", "Instrucción", "Descripción"},
     {"Código de custodio", "Nombre del custodio", "Código de instruccion",
      "Descripción de la instrucción", "Explicación de la instrucción"},
     {{"select nom_custodio from custodia..INT_CUSTODIO where cod_custodio=1",
       {"CLEARSTREAM BANKING S.A."}}},
     "select t.cod_custodio, t.cod_instruccion, t.descripcion\r\n"
     " from custodia..INT_TIPO_INSTRUCCION t, custodia..INT_CUSTODIO c\r\n"
     " where t.cod_custodio=1 and lower(c.nom_custodio)='v2'"
     " and lower(t.cod_instruccion)='v3' and lower(t.descripcion)='v4'"
     " and lower(t.explicacion)='v5' and t.cod_custodio=c.cod_custodio\r\n"
     " order by t.descripcion\r\n",
     {"1", "VENTA", "VENTA CONTRA PAGO"},
     {"1", "VENTA"}},
    {"CICDRTAC", "-uCORREDOR -tALDEB -eALDEB -iPUEST",
     Cree<CICDRTAC>([](CICDRTAC& f, Llamador& l) {
       f.pTipo = &l.caja[0];
       f.pDepositante = &l.caja[1];
       f.pSucursal = &l.caja[2];
       f.fConsulta.InicieConBusqueda = true;  // never at load
     }),
     {"Tipo anotación", "Descripción entidad", "Código ", "Sucursal"},
     {"Código de anotación", "Descripción de la anotación", "Código de depositante",
      "Código de sucursal", "Descripción de la entidad"},
     {{kPerfilCorredor, {"CONSU"}}},
     "select t.tipo_anotacion, d.nom_dep, t.nem_dep, t.nem_suc\r\n"
     " from custodia..INT_RELACION_TIPO_DEPOSITANTE t, marbo..CEDEPOSI d\r\n"
     " where t.nem_dep=d.nem_dep and t.nem_suc=d.nem_suc and lower(t.tipo_anotacion)='v1'"
     " and lower(t.descripcion)='v2' and lower(t.nem_dep)='aldeb'"
     " and lower(t.nem_suc)='aldeb' and lower(d.nom_dep)='v5'\r\n"
     " order by tipo_anotacion\r\n",
     {"PIG", "ALDEBARAN VALORES PUESTO DE BOLSA S.A.", "ALDEB", "ALDEB"},
     {"PIG", "ALDEB", "ALDEB"}},
    {"CICDRTAC", "-uOPERADOR -tKTL -eKTL -iBOLSA",
     Cree<CICDRTAC>([](CICDRTAC& f, Llamador& l) {
       f.pTipo = &l.caja[0];
       f.pDepositante = &l.caja[1];
       f.pSucursal = &l.caja[2];
     }),
     {"Tipo anotación", "Descripción entidad", "Código ", "Sucursal"},
     {"Código de anotación", "Descripción de la anotación", "Código de depositante",
      "Código de sucursal", "Descripción de la entidad"},
     {{"execute custodia..sp_UTIL_Perfil @usuario='OPERADOR'\r\n,@sistema='VORTA'\r\n,@perfil=null"
       "\r\n,@llamada='e'\r\n,@tipo_empresa='BOLSA'",
       {"CEDIR"}}},
     "select t.tipo_anotacion, d.nom_dep, t.nem_dep, t.nem_suc\r\n"
     " from custodia..INT_RELACION_TIPO_DEPOSITANTE t, marbo..CEDEPOSI d\r\n"
     " where t.nem_dep=d.nem_dep and t.nem_suc=d.nem_suc and lower(t.tipo_anotacion)='v1'"
     " and lower(t.descripcion)='v2' and lower(t.nem_dep)='v3' and lower(t.nem_suc)='v4'"
     " and lower(d.nom_dep)='v5'\r\n"
     " order by tipo_anotacion\r\n",
     {"GAR", "BOREALIS CORREDORES DE BOLSA S.A.", "BOREA", "BOREA"},
     {"GAR", "BOREA", "BOREA"}},
    {"CICDBENE", "",
     Cree<CICDBENE>([](CICDBENE& f, Llamador& l) {
       f.pCod_pai = &l.caja[0];
       f.pCod_Banco = &l.caja[1];
       f.pLocalizacion = &l.caja[2];
       f.pBranch_code = &l.caja[3];
       f.pNum_cuenta = &l.caja[4];
       f.pCod_beneficiario = &l.caja[5];
     }),
     {"Banco", "Número cuenta", "Nombre beneficiario", "pais", "banco", "localizacion",
      "branch code", "cod_beneficiario"},
     {"Código de país", "Nombre del país", "Código de banco", "Código de localización",
      "'Branch code'", "Nombre del banco", "Número de cuenta", "Nombre del titular de la cuenta",
      "Código de beneficiario", "Nombre del beneficiario de la cuenta"},
     {},
     "select c.cod_pai+'-'+c.cod_banco+'-'+c.localizacion+'-'+c.branch_code, c.num_cuenta, e.nombre, c.cod_pai, c.cod_banco, c.localizacion, c.branch_code, e.cod_beneficiario\r\n"
     " from custodia..INT_CUENTA_CORR_INT c, custodia..INT_BANCO_INTERNACIONAL b, marbo..CEPAISES p, custodia..INT_BENEFICIARIO e\r\n"
     " where lower(c.cod_pai)='v1' and lower(p.nom_pai)='v2' and lower(c.cod_banco)='v3'"
     " and lower(c.localizacion)='v4' and lower(c.branch_code)='v5'"
     " and lower(b.nom_banco)='v6' and lower(c.num_cuenta)='v7' and lower(c.titular)='v8'"
     " and e.cod_beneficiario=9 and lower(e.nombre)='v10' and c.cod_pai=b.cod_pai"
     " and c.cod_banco=b.cod_banco and c.localizacion=b.localizacion"
     " and c.branch_code=b.branch_code and b.cod_pai=p.cod_pai and b.cod_pai=e.cod_pai"
     " and b.cod_banco=e.cod_banco and b.localizacion=e.localizacion"
     " and b.branch_code=e.branch_code and c.num_cuenta=e.num_cuenta\r\n"
     " order by c.titular\r\n",
     {"LU-LUXC-LL-XXX", "3600121156", "ALDEBARAN VALORES PUESTO DE BOLSA S.A.", "LU", "LUXC", "LL",
      "XXX", "2"},
     {"LU", "LUXC", "LL", "XXX", "3600121156", "2"}},
    {"CICDCUEBAN", "",
     Cree<CICDCUEBAN>([](CICDCUEBAN& f, Llamador& l) {
       f.pCod_pai = &l.caja[0];
       f.pCod_Banco = &l.caja[1];
       f.pLocalizacion = &l.caja[2];
       f.pBranch_code = &l.caja[3];
       f.pNum_cuenta = &l.caja[4];
     }),
     {"Banco", "Número cuenta", "Nombre del titular", "pais", "banco", "localizacion",
      "branch code"},
     {"Código de país", "Nombre del país", "Código de banco", "Código de localización",
      "'Branch code'", "Nombre del banco", "Número de cuenta", "Nombre del titular de la cuenta"},
     {},
     "select c.cod_pai+'-'+c.cod_banco+'-'+c.localizacion+'-'+c.branch_code, c.num_cuenta, c.titular, c.cod_pai, c.cod_banco, c.localizacion, c.branch_code\r\n"
     " from custodia..INT_CUENTA_CORR_INT c, custodia..INT_BANCO_INTERNACIONAL b, marbo..CEPAISES p\r\n"
     " where lower(c.cod_pai)='v1' and lower(p.nom_pai)='v2' and lower(c.cod_banco)='v3'"
     " and lower(c.localizacion)='v4' and lower(c.branch_code)='v5'"
     " and lower(b.nom_banco)='v6' and lower(c.num_cuenta)='v7' and lower(c.titular)='v8'"
     " and c.cod_pai=b.cod_pai and c.cod_banco=b.cod_banco"
     " and c.localizacion=b.localizacion and c.branch_code=b.branch_code"
     " and b.cod_pai=p.cod_pai\r\n"
     " order by c.titular\r\n",
     {"DE-FRNK-FF-100", "3600122267", "QUADRIS SENTORIA S.A.", "DE", "FRNK", "FF", "100"},
     {"DE", "FRNK", "FF", "100", "3600122267"}},
    {"CICDOPECUS", "-uCORREDOR -tALDEB -eALDEB -iPUEST", Cree<CICDOPECUS>(OperacionesDe("ALDEB")),
     kTitulosOperaciones,
     kDescripcionesOperaciones,
     {},
     "select c.nem_dep, c.cod_cta+c.cod_sub, e.num_isi, c.operacion, convert(char(10),e.fec_emi,103), convert(char(10),e.fec_ven,103), c.facial-c.facial_liquidado-c.facial_proceso-c.facial_anotado, c.nem_emi, c.nem_ins, c.cod_custodio, c.num_cuenta, c.nem_suc, e.cod_emi\r\n"
     " from marbo..CEMISION e, custodia..INT_CUSTODIA c, marbo..CECUENTA u\r\n"
     " where c.facial-c.facial_liquidado-c.facial_proceso-c.facial_anotado>0"
     " and lower(c.nem_dep)='aldeb' and lower(c.nem_suc)='aldeb'"
     " and lower(c.cod_cta+c.cod_sub)='v3' and lower(u.des_cta+u.des_suc)='v4'"
     " and lower(e.num_isi)='v5' and lower(c.nem_emi)='v6' and lower(c.nem_ins)='v7'"
     " and convert(char(8),e.fec_emi,112)='20230115' and lower(c.operacion)='v9'"
     " and convert(char(8),e.fec_ven,112)='20230115' and c.cod_custodio=11"
     " and lower(c.num_cuenta)='v12' and e.nem_emi=c.nem_emi and e.nem_ins=c.nem_ins"
     " and e.cod_emi=c.cod_emi and e.est_emi='I' and c.nem_dep=u.nem_dep"
     " and c.nem_suc=u.nem_suc and c.cod_cta=u.cod_cta and c.cod_sub=u.cod_sub\r\n"
     " order by e.fec_ven, c.operacion\r\n",
     kFilaOperacion,
     kOperacionDevuelta},
    {"CICDOPECUS", "-uSUPERVIS -tSUREG -eSUREG -iREGUL", Cree<CICDOPECUS>(OperacionesDe("")),
     kTitulosOperaciones,
     kDescripcionesOperaciones,
     {},
     "select c.nem_dep, c.cod_cta+c.cod_sub, e.num_isi, c.operacion, convert(char(10),e.fec_emi,103), convert(char(10),e.fec_ven,103), c.facial-c.facial_liquidado-c.facial_proceso-c.facial_anotado, c.nem_emi, c.nem_ins, c.cod_custodio, c.num_cuenta, c.nem_suc, e.cod_emi\r\n"
     " from marbo..CEMISION e, custodia..INT_CUSTODIA c, marbo..CECUENTA u\r\n"
     " where c.facial-c.facial_liquidado-c.facial_proceso-c.facial_anotado>0"
     " and lower(c.nem_dep)='v1' and lower(c.nem_suc)='v2'"
     " and lower(c.cod_cta+c.cod_sub)='v3' and lower(e.num_isi)='v5'"
     " and lower(c.nem_emi)='v6' and lower(c.nem_ins)='v7'"
     " and convert(char(8),e.fec_emi,112)='20230115' and lower(c.operacion)='v9'"
     " and convert(char(8),e.fec_ven,112)='20230115' and c.cod_custodio=11"
     " and lower(c.num_cuenta)='v12' and e.nem_emi=c.nem_emi and e.nem_ins=c.nem_ins"
     " and e.cod_emi=c.cod_emi and e.est_emi='I' and c.nem_dep=u.nem_dep"
     " and c.nem_suc=u.nem_suc and c.cod_cta=u.cod_cta and c.cod_sub=u.cod_sub\r\n"
     " order by e.fec_ven, c.operacion\r\n",
     kFilaOperacion,
     kOperacionDevuelta},
    {"CICDOPAN", "-uCORREDOR -tALDEB -eALDEB -iPUEST",
     Cree<CICDOPAN>([](CICDOPAN& f, Llamador& l) { f.pOperacion = &l.caja[0]; }),
     kTitulosAnotadas,
     kDescripcionesOperaciones,
     {},
     "select c.nem_dep, c.cod_cta+c.cod_sub, e.num_isi, c.operacion, da.anotacion, convert(char(10),e.fec_ven,103), sum(da.monto+da.agregado-da.devuelto), c.nem_emi, c.nem_ins, c.cod_custodio, c.num_cuenta, c.nem_suc, e.cod_emi\r\n"
     " from marbo..CEMISION e, custodia..INT_CUSTODIA c, marbo..CECUENTA u, custodia..INT_ANOTACION_CUSTODIA da, custodia..INT_ANOTACION a\r\n"
     " where da.monto+da.agregado-da.devuelto>0 and lower(c.nem_dep)='aldeb'"
     " and lower(c.nem_suc)='aldeb' and lower(c.cod_cta+c.cod_sub)='v3'"
     " and lower(u.des_cta+u.des_suc)='v4' and lower(e.num_isi)='v5'"
     " and lower(c.nem_emi)='v6' and lower(c.nem_ins)='v7'"
     " and convert(char(8),e.fec_emi,112)='20230115' and lower(c.operacion)='v9'"
     " and convert(char(8),e.fec_ven,112)='20230115' and c.cod_custodio=11"
     " and lower(c.num_cuenta)='v12' and e.nem_emi=c.nem_emi and e.nem_ins=c.nem_ins"
     " and e.cod_emi=c.cod_emi and e.est_emi='I' and c.nem_dep=u.nem_dep"
     " and c.nem_suc=u.nem_suc and c.cod_cta=u.cod_cta and c.cod_sub=u.cod_sub"
     " and c.cod_cta=da.cod_cta and c.cod_sub=da.cod_sub"
     " and c.cod_custodio=da.cod_custodio and c.num_cuenta=da.num_cuenta"
     " and c.nem_emi=da.nem_emi and c.nem_ins=da.nem_ins and c.cod_emi=da.cod_emi"
     " and c.operacion=da.operacion and c.nem_dep=a.nem_dep and c.nem_suc=a.nem_suc"
     " and da.anotacion=a.anotacion\r\n"
     " group by c.nem_dep, c.cod_cta, c.cod_sub, e.num_isi, c.operacion, da.anotacion, e.fec_ven, c.nem_emi, c.nem_ins, c.cod_custodio, c.num_cuenta, c.nem_suc, e.cod_emi\r\n"
     " order by c.nem_dep,c.nem_suc,c.operacion\r\n",
     kFilaAnotada,
     {"202600000035"}},
    {"CICDOPAN", "-uOPERADOR -tKTL -eKTL -iBOLSA",
     Cree<CICDOPAN>([](CICDOPAN& f, Llamador& l) { f.pOperacion = &l.caja[0]; }),
     kTitulosAnotadas,
     kDescripcionesOperaciones,
     {},
     "select c.nem_dep, c.cod_cta+c.cod_sub, e.num_isi, c.operacion, da.anotacion, convert(char(10),e.fec_ven,103), sum(da.monto+da.agregado-da.devuelto), c.nem_emi, c.nem_ins, c.cod_custodio, c.num_cuenta, c.nem_suc, e.cod_emi\r\n"
     " from marbo..CEMISION e, custodia..INT_CUSTODIA c, marbo..CECUENTA u, custodia..INT_ANOTACION_CUSTODIA da, custodia..INT_ANOTACION a\r\n"
     " where da.monto+da.agregado-da.devuelto>0 and lower(c.nem_dep)='v1'"
     " and lower(c.nem_suc)='v2' and lower(c.cod_cta+c.cod_sub)='v3'"
     " and lower(e.num_isi)='v5' and lower(c.nem_emi)='v6' and lower(c.nem_ins)='v7'"
     " and convert(char(8),e.fec_emi,112)='20230115' and lower(c.operacion)='v9'"
     " and convert(char(8),e.fec_ven,112)='20230115' and c.cod_custodio=11"
     " and lower(c.num_cuenta)='v12' and e.nem_emi=c.nem_emi and e.nem_ins=c.nem_ins"
     " and e.cod_emi=c.cod_emi and e.est_emi='I' and c.nem_dep=u.nem_dep"
     " and c.nem_suc=u.nem_suc and c.cod_cta=u.cod_cta and c.cod_sub=u.cod_sub"
     " and c.cod_cta=da.cod_cta and c.cod_sub=da.cod_sub"
     " and c.cod_custodio=da.cod_custodio and c.num_cuenta=da.num_cuenta"
     " and c.nem_emi=da.nem_emi and c.nem_ins=da.nem_ins and c.cod_emi=da.cod_emi"
     " and c.operacion=da.operacion and c.nem_dep=a.nem_dep and c.nem_suc=a.nem_suc"
     " and da.anotacion=a.anotacion\r\n"
     " group by c.nem_dep, c.cod_cta, c.cod_sub, e.num_isi, c.operacion, da.anotacion, e.fec_ven, c.nem_emi, c.nem_ins, c.cod_custodio, c.num_cuenta, c.nem_suc, e.cod_emi\r\n"
     " order by c.nem_dep,c.nem_suc,c.operacion\r\n",
     kFilaAnotada,
     {"202600000035"}},
    {"CICDTICU", "-uCORREDOR -tALDEB -eALDEB -iPUEST",
     Cree<CICDTICU>([](CICDTICU& f, Llamador& l) {
       l.caja[0].setText("ALDEB");
       l.caja[1].setText("   ");  // blanks: no preset
       f.pDepositante = &l.caja[0];
       f.pSucursal = &l.caja[1];
       f.pCuenta = &l.caja[2];
       f.pCustodio = &l.caja[3];
       f.pOperacion = &l.caja[4];
       f.pEmisor = &l.caja[5];
       f.pInstrumento = &l.caja[6];
       f.pSaldo = &l.caja[7];
     }),
     {"Depositante", "Sucursal", "Cuenta", "Operación", "Vencimiento", "Saldo", "Emisor",
      "Instrumento", "Custodio"},
     {"Código de depositante", "Código de sucursal", "Código de cuenta", "Nombre de la cuenta",
      "Código de ente emisor", "Código de instrumento", "Número de operación",
      "Fecha de vencimiento", "Código de custodio"},
     {},
     "select c.nem_dep, c.nem_suc, c.cod_cta+c.cod_sub, c.operacion, convert(char(10),c.fecha_vencim,103), sum(c.monto-c.monto_liquidado-c.monto_proceso-monto_anotado), l.nem_emi, l.nem_ins, lo.cod_custodio\r\n"
     " from custodia..INT_TITULO c, marbo..CECUENTA u, custodia..INT_LOTE_VALOR l, custodia..INT_LOTE lo\r\n"
     " where lower(c.nem_dep)='aldeb' and lower(c.nem_suc)='v2'"
     " and lower(c.cod_cta+c.cod_sub)='v3' and lower(u.des_cta+u.des_suc)='v4'"
     " and lower(l.nem_emi)='v5' and lower(l.nem_ins)='v6' and lower(c.operacion)='v7'"
     " and convert(char(8),c.fecha_vencim,112)='20230115' and lo.cod_custodio=9"
     " and c.nem_dep=u.nem_dep and c.nem_suc=u.nem_suc and c.cod_cta=u.cod_cta"
     " and c.cod_sub=u.cod_sub and c.lote=l.lote and c.consecutivo=l.consecutivo"
     " and l.lote=lo.lote\r\n"
     " group by c.nem_dep, c.nem_suc, c.cod_cta, c.cod_sub, c.operacion, c.fecha_vencim, l.nem_emi, l.nem_ins, lo.cod_custodio\r\n"
     " having sum(c.monto-c.monto_liquidado-c.monto_proceso-monto_anotado)>0\r\n"
     " order by c.nem_dep,c.nem_suc,c.fecha_vencim,c.operacion\r\n",
     {"ALDEB", "ALDEB", "000112", "202600000042", "18/03/2027", "5000.00", "TESUS", "TBILL", "3"},
     {"ALDEB", "ALDEB", "000112", "3", "202600000042", "TESUS", "TBILL", "5000.00"}},
    {"CICDSUFI", "",
     Cree<CICDSUFI>([](CICDSUFI& f, Llamador& l) {
       f.EMISOR = QStringLiteral("O'BRIE");
       f.pSuceso = &l.caja[0];
     }),
     {"Suceso", "Fecha", "Emisor", "Tipo", "Estado", "Asamblea", "Suceso"},
     {"Número de asamblea", "Número de suceso financiero", "Fecha de registro del suceso",
      "Tipo de suceso", "Código de emisor", "Tipo de accion", "Estado del suceso financiero",
      "Fecha de realización de asamblea", "Fecha de corte para asambleístas",
      "Fecha de pago del suceso", "Fecha de corte para el suceso"},
     {},
     "select convert(varchar,a.asamblea)+'.'+convert(varchar,a.suceso), convert(varchar(10),a.fecha_registro,103), e.emisor, a.tipo_suceso, a.estado, a.asamblea, a.suceso\r\n"
     " from custodia..AES_SUCESO_FINANCIERO a, custodia..AES_ASAMBLEA_ACCIONISTA e\r\n"
     " where a.asamblea=1 and a.suceso=2"
     " and convert(char(8),a.fecha_registro,112)='20230115' and lower(e.emisor)='o''brie'"
     " and convert(char(8),e.fecha_asamblea,112)='20230115'"
     " and convert(char(8),e.fecha_corte_asamblea,112)='20230115'"
     " and convert(char(8),a.fecha_ejecucion,112)='20230115'"
     " and convert(char(8),a.fecha_corte_suceso,112)='20230115' and a.asamblea=e.asamblea"
     " and e.emisor='O''BRIE'\r\n"
     " order by a.asamblea,a.suceso\r\n",
     {"3.2", "20/10/2026", "O'BRIE", "DI", "01", "3", "2"},
     {"3.2"}},
};

class ListasCustodia : public pruebas::EntornoFundacion {
 protected:
  static void Pulse(FormaCodigos& f, const char* clave) {
    f.BarraMenu()->Boton(QString::fromLatin1(clave))->trigger();
  }
  static void TecleeTodo(FormaCodigos& f) {
    for (std::size_t i = 0; i < f.fConsulta.Campo.size(); ++i) {
      auto* caja = qobject_cast<QLineEdit*>(f.fConsulta.Campo[i]->Objeto);
      if (!caja->isEnabled() || caja->isHidden()) continue;
      const QString tipo = f.fConsulta.Campo[i]->Tipo();
      caja->setText(tipo == QLatin1String("F")   ? QStringLiteral("15/01/2023")
                    : tipo == QLatin1String("N") ? QString::number(i + 1)
                                                 : QStringLiteral("v%1").arg(i + 1));
    }
  }
  static std::vector<std::string> Columnas(std::size_t n) {
    std::vector<std::string> c;
    for (std::size_t i = 0; i < n; ++i) c.push_back("c" + std::to_string(i));
    return c;
  }
};

TEST_F(ListasCustodia, CadaListaBuscaMuestraYDevuelveComoSuTabla) {
  for (const CasoCustodia& k : kCasos) {
    SCOPED_TRACE(std::string(k.forma) + " " + k.lineaComandos);
    gLineaComandos = QString::fromLatin1(k.lineaComandos);
    Llamador l;
    for (QLineEdit& c : l.caja) c.setText(kNada);
    const std::size_t antes = conexion_->Lotes().size();
    std::vector<std::string> enviados;
    for (const Pregunta& p : k.alMostrar) {
      conexion_->EncoleFilas({"valor"}, p.respuesta.empty() ? Filas{} : Filas{p.respuesta});
      enviados.push_back(p.sql);
    }
    auto forma = k.cree(l);
    EXPECT_EQ(conexion_->Lotes().size(), antes);  // nothing is sent before the list is shown
    forma->show();
    EXPECT_EQ(forma->objectName(), QString::fromLatin1(k.forma));
    EXPECT_EQ(std::vector<std::string>(conexion_->Lotes().begin() + antes, conexion_->Lotes().end()),
              enviados);

    auto* grid = forma->Cuadricula();
    ASSERT_EQ(grid->CantidadColumnas(), static_cast<int>(k.titulos.size()));
    for (std::size_t i = 0; i < k.titulos.size(); ++i)
      EXPECT_EQ(grid->model()->headerData(static_cast<int>(i), Qt::Horizontal).toString(),
                QString::fromUtf8(k.titulos[i]));
    ASSERT_EQ(forma->fConsulta.Campo.size(), k.descripciones.size());
    for (std::size_t i = 0; i < k.descripciones.size(); ++i)
      EXPECT_EQ(forma->fConsulta.Campo[i]->descripcion, QString::fromUtf8(k.descripciones[i]));

    TecleeTodo(*forma);
    conexion_->EncoleFilas(Columnas(k.fila.size()), {k.fila});
    Pulse(*forma, "buscar");
    EXPECT_EQ(conexion_->UltimoLote(), k.busqueda);
    EXPECT_TRUE(mensajes_.Cajas().empty());
    ASSERT_EQ(grid->CantidadFilas(), 1);
    grid->FijeFilaActual(0);
    Pulse(*forma, "escoger");
    EXPECT_EQ(forma->result(), QDialog::Accepted);
    for (std::size_t i = 0; i < kCajas; ++i)
      EXPECT_EQ(l.caja[i].text(), QString::fromUtf8(i < k.devuelto.size() ? k.devuelto[i] : kNada))
          << i;
  }
}

// The first custodian's operations are refused to every branch but the depository's own, by
// the button and by a double click alike; the refusal needs a current row.
TEST_F(ListasCustodia, OperacionesDelPrimerCustodioSoloParaLaSucursalPropia) {
  const struct {
    const char* sucursal;
    const char* custodio;
    bool dobleClic;
    bool escoge;
  } casos[] = {{"ALDEB", "1", false, false}, {"ALDEB", "1", true, false},
               {"ALDEB", "2", false, true},  {"ALDEB", "2", true, true},
               {"KTL", "1", false, true},    {"KTL", "1", true, true}};
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.sucursal) + " " + k.custodio + (k.dobleClic ? " doble" : ""));
    gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -e%1 -iPUEST").arg(k.sucursal);
    const std::size_t cajasAntes = mensajes_.Cajas().size();
    QLineEdit operacion, saldo;
    CICDOPECUS lista;
    lista.pOperacion = &operacion;
    lista.pSaldo = &saldo;
    lista.show();
    std::vector<std::string> fila = kFilaOperacion;
    fila[9] = k.custodio;
    conexion_->EncoleFilas(Columnas(fila.size()), {fila});
    lista.Caja("txNem_dep")->setText("ALDEB");
    Pulse(lista, "buscar");
    lista.Cuadricula()->FijeFilaActual(0);
    if (k.dobleClic)
      emit lista.Cuadricula()->DobleClic(0);
    else
      Pulse(lista, "escoger");
    EXPECT_EQ(lista.result(), k.escoge ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(operacion.text(), k.escoge ? QStringLiteral("202600000035") : QString());
    const std::vector<QString> textos = mensajes_.Textos();
    EXPECT_EQ(std::vector<QString>(textos.begin() + static_cast<std::ptrdiff_t>(cajasAntes), textos.end()),
              k.escoge ? std::vector<QString>{}
                       : std::vector<QString>{QStringLiteral(
                             "No es permitido trasladar títulos de la custodia internacional")});
  }
}

TEST_F(ListasCustodia, OperacionesSinFilasDejanElMensajeDelMotor) {
  gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -eALDEB -iPUEST");
  CICDOPECUS lista;
  lista.show();
  Pulse(lista, "escoger");
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{QStringLiteral("No hay ningún dato para escoger")});
}

// Leaving without a choice marks the balance and leaves every other box as it was.
TEST_F(ListasCustodia, SalirMarcaElSaldoConMenosUno) {
  Llamador l;
  for (QLineEdit& c : l.caja) c.setText(kNada);
  {
    CICDOPECUS lista;
    OperacionesDe("ALDEB")(lista, l);
    lista.show();
    Pulse(lista, "salir");
    EXPECT_EQ(lista.result(), QDialog::Rejected);
  }
  for (int i = 0; i < kCajas; ++i)
    EXPECT_EQ(l.caja[i].text(), i == 10 ? QStringLiteral("-1")
                                        : i < 2 ? QStringLiteral("ALDEB") : QString(kNada))
        << i;
  QLineEdit operacion, saldo;
  operacion.setText(kNada);
  CICDTICU titulos;
  titulos.pOperacion = &operacion;
  titulos.pSaldo = &saldo;
  titulos.show();
  Pulse(titulos, "salir");
  EXPECT_EQ(saldo.text(), QStringLiteral("-1"));
  EXPECT_EQ(operacion.text(), QString(kNada));
}

TEST_F(ListasCustodia, AnotadasFijanElDepositanteSalvoALaBolsa) {
  const struct {
    const char* linea;
    const char* depositante;
    bool libres;
    bool nombre;
  } casos[] = {{"-uOPERADOR -tKTL -eKTL -iBOLSA", "", true, false},
               {"-uSUPERVIS -tSUREG -eSUREG -iREGUL", "SUREG", false, false},
               {"-uCORREDOR -tALDEB -eNORTE -iPUEST", "ALDEB", false, true}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    gLineaComandos = QString::fromLatin1(k.linea);
    CICDOPAN lista;
    lista.show();
    EXPECT_EQ(lista.Caja("txNem_dep")->text(), QString::fromLatin1(k.depositante));
    EXPECT_EQ(lista.Caja("txNem_dep")->isEnabled(), k.libres);
    EXPECT_EQ(lista.Caja("txNem_suc")->isEnabled(), k.libres);
    EXPECT_EQ(lista.Caja("txNom_cuenta")->isEnabled(), k.nombre);
  }
  EXPECT_TRUE(conexion_->Lotes().empty());  // nothing is listed at opening
}

// Before every key the combos' codes go into the boxes the engine reads: a chosen item by its
// code, a typed text as typed.
TEST_F(ListasCustodia, SucesosCopianLosCombosAntesDeCadaTecla) {
  CICDSUFI lista;
  lista.show();
  const struct {
    int suceso, accion, estado;  // -1: typed
    const char* tecleado;
    const char* tipoSuceso;
    const char* tipoAccion;
    const char* estadoBuscado;
  } casos[] = {{0, 1, 2, "", "SP", "P", "10 "},
               {3, 0, 4, "", "AU", "C", "99 "},
               {-1, -1, -1, "D%", "D%", "D%", "D%"}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.tecleado);
    for (auto [combo, indice] : {std::pair{lista.coTipo_suceso, k.suceso},
                                 std::pair{lista.coTipo_accion, k.accion},
                                 std::pair{lista.coEstado, k.estado}}) {
      combo->setCurrentIndex(indice);
      if (indice < 0) combo->setEditText(QString::fromLatin1(k.tecleado));
    }
    conexion_->EncoleFilas(Columnas(7), {});
    Pulse(lista, "buscar");
    EXPECT_EQ(lista.Caja("txTipo_suceso")->text(), QString::fromLatin1(k.tipoSuceso));
    EXPECT_EQ(lista.Caja("txTipo_accion")->text(), QString::fromLatin1(k.tipoAccion));
    EXPECT_EQ(lista.Caja("txEstado")->text(), QString::fromLatin1(k.estadoBuscado));
  }
  // A cleaning leaves the combos: their choice applies again at the next key.
  lista.coTipo_suceso->setCurrentIndex(2);
  lista.coEstado->setCurrentIndex(2);
  lista.coTipo_accion->setCurrentIndex(-1);
  lista.coTipo_accion->setEditText(QString());
  Pulse(lista, "limpiar");
  EXPECT_EQ(lista.Caja("txTipo_suceso")->text(), QString());
  EXPECT_EQ(lista.coTipo_suceso->currentText(), QStringLiteral("DI - Pago dividendos"));
  lista.Caja("txAsamblea")->clear();  // the clean wrote zeros into the number boxes
  lista.Caja("txSuceso")->clear();
  conexion_->EncoleFilas(Columnas(7), {});
  Pulse(lista, "buscar");
  EXPECT_EQ(conexion_->UltimoLote(),
            "select convert(varchar,a.asamblea)+'.'+convert(varchar,a.suceso), "
            "convert(varchar(10),a.fecha_registro,103), e.emisor, a.tipo_suceso, a.estado, "
            "a.asamblea, a.suceso\r\n"
            " from custodia..AES_SUCESO_FINANCIERO a, custodia..AES_ASAMBLEA_ACCIONISTA e\r\n"
            " where lower(a.tipo_suceso)='di' and lower(a.estado)='10' and a.asamblea=e.asamblea\r\n"
            " order by a.asamblea,a.suceso\r\n");
  EXPECT_TRUE(lista.Caja("txNem_emi")->isEnabled());  // no issuer given
}

// The restricted user's depositant and branch come back after a clean, with the depositant's
// name; the list is emptied.
TEST_F(ListasCustodia, AnotacionesUtilizablesRestringidasTambienTrasLimpiar) {
  gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -eALDEB -iPUEST");
  conexion_->EncoleFilas({"perfil"}, {{"CONSU"}});
  CICDRTAC lista;
  lista.show();
  conexion_->EncoleFilas(Columnas(4), {{"GAR", "ALDEBARAN", "ALDEB", "ALDEB"}});
  Pulse(lista, "buscar");
  ASSERT_EQ(lista.Cuadricula()->CantidadFilas(), 1);
  lista.Caja("txTipo_anotacion")->setText("GAR");
  conexion_->EncoleFilas({"nom_dep", "nom_suc"},
                         {{"ALDEBARAN VALORES PUESTO DE BOLSA S.A.", "OFICINA CENTRAL"}});
  Pulse(lista, "limpiar");
  EXPECT_EQ(conexion_->UltimoLote(),
            "select nom_dep, nom_suc from marbo..CEDEPOSI where nem_dep='ALDEB' and nem_suc='ALDEB'");
  EXPECT_EQ(lista.Caja("txTipo_anotacion")->text(), QString());
  EXPECT_EQ(lista.Caja("txDepositante")->text(), QStringLiteral("ALDEB"));
  EXPECT_EQ(lista.Caja("txSucursal")->text(), QStringLiteral("ALDEB"));
  EXPECT_FALSE(lista.Caja("txDepositante")->isEnabled());
  EXPECT_FALSE(lista.Caja("txSucursal")->isEnabled());
  EXPECT_EQ(lista.Caja("txNombreDepositante")->text(),
            QStringLiteral("ALDEBARAN VALORES PUESTO DE BOLSA S.A."));
  EXPECT_EQ(lista.Cuadricula()->CantidadFilas(), 0);

  conexion_->EncoleFilas({"nom_dep", "nom_suc"}, {});  // the user's pair is gone
  Pulse(lista, "limpiar");
  EXPECT_EQ(lista.Caja("txNombreDepositante")->text(), QStringLiteral("*Código incorrecto*"));
  EXPECT_EQ(mensajes_.Beeps(), 1);
  EXPECT_EQ(lista.Caja("txDepositante")->text(), QStringLiteral("ALDEB"));
}

TEST_F(ListasCustodia, AnotacionesUtilizablesLibresParaElSupervisorDelSistema) {
  gLineaComandos = QStringLiteral("-uSUPERVIS -tSUREG -eSUREG -iREGUL");
  conexion_->EncoleFilas({"perfil"}, {{"COSUG   "}});
  CICDRTAC lista;
  lista.show();
  Pulse(lista, "limpiar");
  EXPECT_EQ(conexion_->Lotes().size(), 1u);  // the profile only
  for (const char* caja : {"txDepositante", "txSucursal"}) {
    EXPECT_TRUE(lista.Caja(caja)->isEnabled()) << caja;
    EXPECT_EQ(lista.Caja(caja)->text(), QString()) << caja;
  }
}

// A custodian that exists locks its boxes and lists its accounts at once.
TEST_F(ListasCustodia, CuentasDeUnCustodioExistenteSeListanDeInmediato) {
  QLineEdit cuenta;
  CICDCUECUS lista;
  lista.Cod_custodio = 2;
  lista.Parametro = &cuenta;
  conexion_->EncoleFilas({"nom_custodio"}, {{"CUSTODIA GLOBAL NUEVA YORK"}});
  conexion_->EncoleFilas(Columnas(3), {{"CUSTODIA GLOBAL NUEVA YORK", "NY55001", "CLIENTES DEPAL"}});
  lista.show();
  EXPECT_EQ(conexion_->Lotes(),
            (std::vector<std::string>{
                "select nom_custodio from custodia..INT_CUSTODIO where cod_custodio=2",
                "select c.nom_custodio, u.num_cuenta, u.nom_cuenta\r\n"
                " from custodia..INT_CUSTODIO c, custodia..INT_CUENTA_CUSTODIO u\r\n"
                " where c.cod_custodio=2 and c.cod_custodio= u.cod_custodio\r\n order by u.nom_cuenta\r\n"}));
  EXPECT_EQ(lista.Caja("txCod_custodio")->text(), QStringLiteral("2"));
  EXPECT_FALSE(lista.Caja("txCod_custodio")->isEnabled());
  EXPECT_FALSE(lista.Caja("txNom_custodio")->isEnabled());
  EXPECT_EQ(lista.Cuadricula()->CantidadFilas(), 1);
}

TEST_F(ListasCustodia, TiposDeInstruccionDeUnCustodioInexistenteQuedanLibres) {
  QLineEdit custodio;
  custodio.setText("77");
  CICDTIPINS lista;
  lista.pCod_custodio = &custodio;
  conexion_->EncoleFilas({"nom_custodio"}, {});
  lista.show();
  EXPECT_TRUE(lista.Caja("txCod_custodio")->isEnabled());
  EXPECT_EQ(lista.Caja("txCod_custodio")->text(), QString());
}

// The caller's bank and account arrive after the first search, which they do not restrict; a
// double click chooses.
TEST_F(ListasCustodia, BeneficiariosTomanLaCuentaDelLlamadorYEscogenConDobleClic) {
  Llamador l;
  const char* valores[] = {"US", "ATLB", "33", "XXX", "3600120045", "7"};
  CICDBENE lista;
  Portador* p[] = {&lista.pCod_pai,     &lista.pCod_Banco,  &lista.pLocalizacion,
                   &lista.pBranch_code, &lista.pNum_cuenta, &lista.pCod_beneficiario};
  for (int i = 0; i < 6; ++i) {
    l.caja[i].setText(valores[i]);
    *p[i] = &l.caja[i];
  }
  lista.fConsulta.InicieConBusqueda = true;
  conexion_->EncoleFilas(Columnas(8), {{"LU-LUXC-LL-XXX", "3600121156", "ALDEBARAN", "LU", "LUXC",
                                        "LL", "XXX", "2"}});
  lista.show();
  EXPECT_EQ(conexion_->UltimoLote().find(" where lower("), std::string::npos);
  const char* cajas[] = {"txCod_pai", "txCod_banco", "txLocalizacion", "txBranch_code",
                         "txNum_cuenta"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(lista.Caja(cajas[i])->text(), QString::fromLatin1(valores[i])) << cajas[i];
    EXPECT_TRUE(lista.Caja(cajas[i])->isEnabled()) << cajas[i];
  }
  lista.Cuadricula()->FijeFilaActual(0);
  emit lista.Cuadricula()->DobleClic(0);
  EXPECT_EQ(lista.result(), QDialog::Accepted);
  const char* elegidos[] = {"LU", "LUXC", "LL", "XXX", "3600121156", "2"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(l.caja[i].text(), QString::fromLatin1(elegidos[i])) << i;
}

// The openers hand the screen's boxes to their lists; the event key is split at its first point.
TEST_F(ListasCustodia, AbridoresDeCustodiaEscribenEnLasCajasDeLaPantalla) {
  QLineEdit custodio, cuenta, tipo, depositante, sucursal, asamblea, suceso;
  custodio.setText("1");
  modales_.Guione("CICDCUECUS", [](QDialog& d) {
    auto& l = dynamic_cast<CICDCUECUS&>(d);
    EXPECT_EQ(l.Cod_custodio, 1);
    EXPECT_TRUE(l.fConsulta.InicieConBusqueda);
    l.Parametro.FijeTexto(QStringLiteral("71235"));
    return QDialog::Accepted;
  });
  ConVal::EscojaCuentaCustodio(custodio, cuenta, true);
  EXPECT_EQ(cuenta.text(), QStringLiteral("71235"));

  modales_.Guione("CICDCUSTODI", [](QDialog& d) {
    auto& l = dynamic_cast<CICDCUSTODI&>(d);
    EXPECT_FALSE(l.fConsulta.InicieConBusqueda);
    l.Parametro.FijeTexto(QStringLiteral("3"));
    return QDialog::Accepted;
  });
  ConVal::EscojaCustodio(custodio, false);
  EXPECT_EQ(custodio.text(), QStringLiteral("3"));

  modales_.Guione("CICDRTAC", [](QDialog& d) {
    auto& l = dynamic_cast<CICDRTAC&>(d);
    l.pTipo.FijeTexto(QStringLiteral("PIG"));
    l.pDepositante.FijeTexto(QStringLiteral("BOREA"));
    l.pSucursal.FijeTexto(QStringLiteral("BOREA"));
    return QDialog::Accepted;
  });
  ConVal::EscojaRelacionCuenta(tipo, depositante, sucursal);
  EXPECT_EQ(tipo.text() + depositante.text() + sucursal.text(), QStringLiteral("PIGBOREABOREA"));

  modales_.Guione("CICDTIAN", [](QDialog& d) {
    dynamic_cast<CICDTIAN&>(d).pTipo.FijeTexto(QStringLiteral("EMB"));
    return QDialog::Accepted;
  });
  ConVal::EscojaTipoAnotacion(tipo);
  EXPECT_EQ(tipo.text(), QStringLiteral("EMB"));

  const struct {
    const char* emisor;
    const char* clave;  // what the list hands back
    const char* asamblea;
    const char* suceso;
  } sucesos[] = {{"HORIZ", "12.3", "12", "3"}, {"", "7.1.2", "7", "1.2"}, {"", "", "antes", "antes"}};
  for (const auto& k : sucesos) {
    asamblea.setText(kNada);
    suceso.setText(kNada);
    modales_.Guione("CICDSUFI", [&k](QDialog& d) {
      auto& l = dynamic_cast<CICDSUFI&>(d);
      EXPECT_EQ(l.EMISOR, QString::fromLatin1(k.emisor));
      l.pSuceso.FijeTexto(QString::fromLatin1(k.clave));
      return QDialog::Accepted;
    });
    ConVal::EscojaSuceso(asamblea, suceso, QString::fromLatin1(k.emisor));
    EXPECT_EQ(asamblea.text(), QString::fromLatin1(k.asamblea)) << k.clave;
    EXPECT_EQ(suceso.text(), QString::fromLatin1(k.suceso)) << k.clave;
  }
}

}  // namespace listas_custodia_test_cpp
