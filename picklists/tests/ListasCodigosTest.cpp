// The code-table lookups against the scripted connection: each member's statement, headings,
// box descriptions and the cells it hands back, as one table; then the members' own rules.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "picklists/CICDACCI.h"
#include "picklists/CICDBANINT.h"
#include "picklists/CICDBANLOC.h"
#include "picklists/CICDCUEBAC.h"
#include "picklists/CICDCUENTA.h"
#include "picklists/CICDCUSTOD.h"
#include "picklists/CICDDEPOSI.h"
#include "picklists/CICDEMIEST.h"
#include "picklists/CICDININ.h"
#include "picklists/CICDMONEDA.h"
#include "picklists/CICDPAIS.h"
#include "picklists/CICDSUBCUS.h"
#include "picklists/CICDTASVAR.h"
#include "foundation/ObjetoGeneral.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "testing/EntornoFundacion.h"

namespace listas_codigos_test_cpp {

using Filas = std::vector<std::vector<std::string>>;

// The caller's own boxes, which the lists write into.
struct Llamador {
  QLineEdit caja[4];
};

struct CasoCodigos {
  const char* forma;
  const char* lineaComandos;  // the user's session parameters
  std::function<std::unique_ptr<FormaCodigos>(Llamador&)> cree;
  std::vector<const char*> titulos;
  std::vector<const char*> descripciones;  // in the engine's order
  std::vector<std::string> alMostrar;      // statements the load sends
  std::string busqueda;                    // after every free box got v1, v2 ... (dates a day)
  std::vector<std::string> fila;           // the row chosen
  std::vector<const char*> devuelto;       // the caller's four boxes afterwards
};

template <typename T, typename F>
std::function<std::unique_ptr<FormaCodigos>(Llamador&)> Cree(F fijar) {
  return [fijar](Llamador& l) {
    auto forma = std::make_unique<T>();
    fijar(*forma, l);
    return forma;
  };
}

const char kNada[] = "antes";  // what the caller's boxes hold before the list opens

const CasoCodigos kCasos[] = {
    {"CICDMONEDA", "",
     Cree<CICDMONEDA>([](CICDMONEDA& f, Llamador& l) { f.pCod_Moneda = &l.caja[0]; }),
     {"Código moneda", "Descripción"},
     {"Código de moneda", "Descripción de la moneda"},
     {},
     "select cod_mon, des_mon\r\n from marbo..CEMONEDA\r\n"
     " where lower(cod_mon)='v1' and lower(des_mon)='v2'\r\n order by des_mon\r\n",
     {"02", "DOLARES"},
     {"02", kNada, kNada, kNada}},
    {"CICDPAIS", "",
     Cree<CICDPAIS>([](CICDPAIS& f, Llamador& l) { f.pCod_Pais = &l.caja[0]; }),
     {"Código país", "Nombre"},
     {"Código de país", "Nombre del país"},
     {},
     "select cod_pai, nom_pai\r\n from marbo..CEPAISES\r\n"
     " where lower(cod_pai)='v1' and lower(nom_pai)='v2'\r\n order by nom_pai\r\n",
     {"ES", "ESPAÑA"},
     {"ES", kNada, kNada, kNada}},
    {"CICDBANLOC", "",
     Cree<CICDBANLOC>([](CICDBANLOC& f, Llamador& l) { f.pNem_Ban = &l.caja[0]; }),
     {"Código", "Nombre"},
     {"Código de banco", "Nombre del banco"},
     {},
     "select nem_ban, des_ban\r\n from marbo..CEBANCAN\r\n"
     " where lower(nem_ban)='v1' and lower(des_ban)='v2'\r\n order by des_ban\r\n",
     {"BCNAL", "BANCO NACIONAL DE KASTELIA"},
     {"BCNAL", kNada, kNada, kNada}},
    {"CICDTASVAR", "",
     Cree<CICDTASVAR>([](CICDTASVAR& f, Llamador& l) { f.Parametro = &l.caja[0]; }),
     {"Código tasa", "Descripción"},
     {"Código de tasa", "Descripción de la tasa"},
     {},
     "select nem_tas, des_tas\r\n from marbo..CETASTIP\r\n"
     " where lower(nem_tas)='v1' and lower(des_tas)='v2'\r\n order by des_tas\r\n",
     {"LIB6", "TASA INTERBANCARIA 6 MESES"},
     {"LIB6", kNada, kNada, kNada}},
    {"CICDDEPOSI", "",
     Cree<CICDDEPOSI>([](CICDDEPOSI& f, Llamador& l) {
       f.pDepositante = &l.caja[0];
       f.pSucursal = &l.caja[1];
       f.pCondicionFija = QStringLiteral("tip_dep!='PTO'");
     }),
     {"Depositante", "Nombre del depositante", "Sucursal", "Nombre sucursal"},
     {"Código de depositante", "Nombre del depositante", "Código de sucursal", "Nombre de la sucursal"},
     {},
     "select nem_dep, nom_dep, nem_suc, nom_suc\r\n from marbo..CEDEPOSI\r\n"
     " where tip_dep!='PTO' and lower(nem_dep)='v1' and lower(nom_dep)='v2' and lower(nem_suc)='v3'"
     " and lower(nom_suc)='v4'\r\n order by nom_dep\r\n",
     {"DEPAL", "DEPOSITARIA DEL ALTIPLANO S.A.", "DEPAL", "OFICINA PRINCIPAL"},
     {"DEPAL", "DEPAL", kNada, kNada}},
    {"CICDCUENTA", "-uCORREDOR -tALDEB -eALDEB -iPUEST",
     Cree<CICDCUENTA>([](CICDCUENTA& f, Llamador& l) {
       f.pDepositante = &l.caja[0];
       f.pSucursal = &l.caja[1];
       f.pCuenta = &l.caja[2];
       l.caja[0].clear();  // nothing preset: no query of the pair
     }),
     {"Depositante", "Sucursal", "Código de cuenta", "Descripción"},
     {"Código de depositante", "Código de sucursal", "Código de cuenta", "Nombre de depositante",
      "Nombre de sucursal", "Descripción de la cuenta"},
     {},
     "select c.nem_dep,c.nem_suc,c.cod_cta+c.cod_sub,c.des_cta+c.des_suc\r\n"
     " from marbo..CECUENTA c, marbo..CEDEPOSI d\r\n"
     " where c.estado = 'A' and lower(c.nem_dep)='v1' and lower(c.nem_suc)='v2'"
     " and lower(c.cod_cta+c.cod_sub)='v3' and lower(d.nom_dep)='v4' and lower(d.nom_suc)='v5'"
     " and lower(c.des_cta+c.des_suc)='v6' and c.nem_dep=d.nem_dep and c.nem_suc=d.nem_suc\r\n"
     " order by 4\r\n",
     {"ALDEB", "NORTE", "050104", "BRENES ALFARO DANIEL"},
     {"ALDEB", "NORTE", "050104", kNada}},
    {"CICDCUENTA", "-uSUPERVIS -tSUREG -eSUREG -iREGUL",
     Cree<CICDCUENTA>([](CICDCUENTA& f, Llamador& l) {
       l.caja[0].setText("ALDEB");
       l.caja[1].setText("ALDEB");
       f.pDepositante = &l.caja[0];
       f.pSucursal = &l.caja[1];
       f.pCuenta = &l.caja[2];
     }),
     {"Depositante", "Sucursal", "Código de cuenta", "Descripción"},
     {"Código de depositante", "Código de sucursal", "Código de cuenta", "Nombre de depositante",
      "Nombre de sucursal", "Descripción de la cuenta"},
     {"select nem_dep, nem_suc from marbo..CEDEPOSI where nem_dep='ALDEB' and nem_suc='ALDEB'"},
     // The name of the account is disabled for the regulator; the others got v3 to v5.
     "select c.nem_dep,c.nem_suc,c.cod_cta+c.cod_sub,'* Acceso restringido*'\r\n"
     " from marbo..CECUENTA c, marbo..CEDEPOSI d\r\n"
     " where c.estado = 'A' and lower(c.nem_dep)='aldeb' and lower(c.nem_suc)='aldeb'"
     " and lower(c.cod_cta+c.cod_sub)='v3' and lower(d.nom_dep)='v4' and lower(d.nom_suc)='v5'"
     " and c.nem_dep=d.nem_dep and c.nem_suc=d.nem_suc\r\n order by 4\r\n",
     {"ALDEB", "ALDEB", "000112", "* Acceso restringido*"},
     {"ALDEB", "ALDEB", "000112", kNada}},
    {"CICDCUSTOD", "",
     Cree<CICDCUSTOD>([](CICDCUSTOD& f, Llamador& l) {
       f.pCustodia = &l.caja[0];
       f.pSubCustodia = &l.caja[1];
     }),
     {"Custodia", "Nombre custodia", "Subcustodia", "Nombre Subcustodia"},
     {"Código de custodia", "Nombre de custodia", "Código de Subcustodia", "Nombre de Subcustodia"},
     {},
     "select distinct nem_cus,des_cus,sub_cus,des_sub\r\n from marbo..CECUSTOD\r\n"
     " where estado = 'A' and lower(nem_cus)='v1' and lower(des_cus)='v2' and lower(sub_cus)='v3'"
     " and lower(des_sub)='v4'\r\n order by des_cus\r\n",
     {"QVD", "CUSTODIA QVD", "GARBO", "GARANTIAS BOLSA"},
     {"QVD", "GARBO", kNada, kNada}},
    {"CICDSUBCUS", "",
     Cree<CICDSUBCUS>([](CICDSUBCUS& f, Llamador& l) {
       l.caja[0].setText("QVD");
       f.pCustodia = &l.caja[0];
       f.pSubCustodia = &l.caja[1];
     }),
     {"Sub-custodia", "Nombre sub-custodia", "Custodia"},
     {"Código de custodia", "Nombre de custodia", "Código de sub-custodia", "Nombre de sub-custodia"},
     {},
     "select distinct sub_cus,des_sub,nem_cus\r\n from marbo..CECUSTOD\r\n"
     " where lower(nem_cus)='qvd' and lower(des_cus)='v2' and lower(sub_cus)='v3'"
     " and lower(des_sub)='v4'\r\n order by des_sub\r\n",
     {"GARDE", "GARANTIAS DEPOSITANTES", "QVD"},
     {"QVD", "GARDE", kNada, kNada}},
    {"CICDEMIEST", "",
     Cree<CICDEMIEST>([](CICDEMIEST& f, Llamador& l) {
       f.pIsin = &l.caja[0];
       f.pEmisor = &l.caja[1];
       f.pInstrumento = &l.caja[2];
       f.pSerie = &l.caja[3];
       f.fConsulta.InicieConBusqueda = true;  // never at load, whatever the caller asks
     }),
     {"Serie", "Nombre emisor", "Nombre instrumento", "Emitida", "Vencimiento", "Emisor", "Instrum.",
      "Isin"},
     {"Número de Serie", "Código de ente emisor", "Nombre del ente emisor", "Código de instrumento",
      "Nombre del instrumento", "Fecha de emisión", "Número del título", "Fecha de vencimiento",
      "Código de ISIN"},
     {},
     "select e.cod_emi, m.nom_emi, i.nom_ins, convert(char(10),e.fec_emi,103), "
     "convert(char(10),e.fec_ven,103), e.nem_emi, e.nem_ins, e.num_isi\r\n"
     " from marbo..CEMISION e, marbo..CEINSTRU i, marbo..CEMISORE m\r\n"
     " where lower(e.cod_emi)='v1' and lower(e.nem_emi)='v2' and lower(m.nom_emi)='v3'"
     " and lower(i.nem_ins)='v4' and lower(i.nom_ins)='v5' and convert(char(8),e.fec_emi,112)='20230115'"
     " and lower(e.num_tit)='v7' and convert(char(8),e.fec_ven,112)='20230115' and lower(e.num_isi)='v9'"
     " and e.nem_emi=m.nem_emi and e.nem_ins=i.nem_ins and e.est_emi='I' and e.tip_est in('I','A')\r\n"
     " order by e.cod_emi, e.nem_emi, e.nem_ins\r\n",
     {"G270121", "MINISTERIO DE HACIENDA", "TITULO DE PROPIEDAD", "11/01/2024", "21/01/2027", "MHAC",
      "TP", "KTMHAC010373   "},
     {"KTMHAC010373", "MHAC", "TP", "G270121"}},
    {"CICDININ", "",
     Cree<CICDININ>([](CICDININ& f, Llamador& l) {
       f.pEmisor = &l.caja[0];
       f.pInstrumento = &l.caja[1];
       f.fConsulta.InicieConBusqueda = true;
     }),
     {"Instrumento", "Descripción", "Emisor", "Descripción"},
     {"Código de instrumento", "Nombre del instrumento", "Código de emisor", "Nombre del emisor"},
     {},
     "select ii.nem_ins,i.nom_ins,ii.nem_emi,e.nom_emi\r\n"
     " from marbo..CEINSVAL ii, marbo..CEINSTRU i, marbo..CEMISORE e\r\n"
     " where ii.nem_ins=i.nem_ins and ii.nem_emi=e.nem_emi and lower(ii.nem_ins)='v1'"
     " and lower(i.nom_ins)='v2' and lower(ii.nem_emi)='v3' and lower(e.nom_emi)='v4'\r\n"
     " order by ii.nem_ins,ii.nem_emi\r\n",
     {"ACOM", "ACCIONES COMUNES", "OBRIE", "INVERSIONES O'BRIEN S.A."},
     {"OBRIE", "ACOM", kNada, kNada}},
    {"CICDACCI", "",
     Cree<CICDACCI>([](CICDACCI& f, Llamador& l) {
       f.pNum_acc = &l.caja[0];
       f.pEmisor = QStringLiteral("FENIX");
     }),
     {"Número de\naccionista", "Nombre accionista", "Número de\ndocumento"},
     {"Código de accionista", "Nombre del accionista", "Tipo de persona",
      "Número documento identificación"},
     {"select tipo, descripcion, formato, tipo_persona, nacionalidad, usable, largo_minimo, "
      "largo_maximo\r\nfrom custodia..GEN_TIPO_PERSONA\r\norder by tipo"},
     // The type's box follows the combo, which was left empty.
     "select a.num_acc,a.nom_acc,a.num_ced\r\n from marbo..CACCIONI a\r\n"
     " where lower(num_acc)='v1' and lower(nom_acc)='v2' and lower(num_ced)='v4'"
     " and exists (select 1 from marbo..CACCIEMI e where e.nem_emi='FENIX' and e.num_acc=a.num_acc)\r\n"
     " order by a.nom_acc\r\n",
     {"A000000001", "ROJAS UGALDE JOSE", "100007649"},
     {"A000000001", kNada, kNada, kNada}},
    {"CICDBANINT", "",
     Cree<CICDBANINT>([](CICDBANINT& f, Llamador& l) {
       f.pCod_pai = &l.caja[0];
       f.pCod_Banco = &l.caja[1];
       f.pLocalizacion = &l.caja[2];
       f.pBranch_code = &l.caja[3];
     }),
     {"Código", "Localización", "Branch code", "Nombre", "País"},
     {"Código de país", "Nombre del país", "Código de banco", "Código de localización",
      "'Branch code'", "Nombre del banco"},
     {},
     "select b.cod_banco, b.localizacion, b.branch_code, b.nom_banco, p.cod_pai\r\n"
     " from custodia..INT_BANCO_INTERNACIONAL b, marbo..CEPAISES p\r\n"
     " where lower(b.cod_pai)='v1' and lower(p.nom_pai)='v2' and lower(b.cod_banco)='v3'"
     " and lower(b.localizacion)='v4' and lower(b.branch_code)='v5' and lower(b.nom_banco)='v6'"
     " and b.cod_pai=p.cod_pai\r\n order by b.nom_banco\r\n",
     {"ATLB", "33", "XXX", "BANCO INTERNACIONAL DE NUEVA YORK", "US"},
     {"US", "ATLB", "33", "XXX"}},
    {"CICDCUEBAC", "",
     Cree<CICDCUEBAC>([](CICDCUEBAC& f, Llamador& l) {
       l.caja[0].setText("ALDEB");
       l.caja[1].setText("  ");  // blank: not a preset
       l.caja[2].setText("BCNAL");
       f.pDepositante = &l.caja[0];
       f.pSucursal = &l.caja[1];
       f.pBanco = &l.caja[2];
       f.pCuenta = &l.caja[3];
     }),
     {"Depositante", "Sucursal", "Banco", "Número cuenta"},
     {"Código de depositante", "Nombre del depositante", "Código de sucursal",
      "Nombre de la sucursal", "Código de banco", "Nombre del banco", "Número de cuenta"},
     {},
     "select c.nem_dep, c.nem_suc, c.nem_ban, c.num_cuenta_local\r\n"
     " from marbo..CEBANCAN b, custodia..INT_CUENTA_CORR_LOC c, marbo..CEDEPOSI d\r\n"
     " where lower(c.nem_dep)='aldeb' and lower(d.nom_dep)='v2' and lower(c.nem_suc)='v3'"
     " and lower(d.nom_suc)='v4' and lower(b.nem_ban)='bcnal' and lower(b.des_ban)='v6'"
     " and lower(c.num_cuenta_local)='v7' and b.nem_ban=c.nem_ban and c.nem_dep=d.nem_dep"
     " and c.nem_suc=d.nem_suc\r\n order by c.nem_dep, c.nem_suc, c.nem_ban, c.num_cuenta_local\r\n",
     {"ALDEB", "ALDEB", "BCNAL", "100-01-001-004521"},
     {"ALDEB", "ALDEB", "BCNAL", "100-01-001-004521"}},
};

class ListasCodigos : public pruebas::EntornoFundacion {
 protected:
  void TearDown() override {
    gLlamadorDenominaciones.clear();
    EntornoFundacion::TearDown();
  }
  static void Pulse(FormaCodigos& f, const char* clave) {
    f.BarraMenu()->Boton(QString::fromLatin1(clave))->trigger();
  }
  // Every free, visible box gets v1, v2 ... by its place in the engine; dates get a day.
  static void TecleeTodo(FormaCodigos& f) {
    for (std::size_t i = 0; i < f.fConsulta.Campo.size(); ++i) {
      auto* caja = qobject_cast<QLineEdit*>(f.fConsulta.Campo[i]->Objeto);
      if (!caja->isEnabled() || caja->isHidden()) continue;
      caja->setText(f.fConsulta.Campo[i]->Tipo() == QLatin1String("F")
                        ? QStringLiteral("15/01/2023")
                        : QStringLiteral("v%1").arg(i + 1));
    }
  }
  static std::vector<std::string> Columnas(std::size_t n) {
    std::vector<std::string> c;
    for (std::size_t i = 0; i < n; ++i) c.push_back("c" + std::to_string(i));
    return c;
  }
};

TEST_F(ListasCodigos, CadaListaBuscaMuestraYDevuelveComoSuTabla) {
  for (const CasoCodigos& k : kCasos) {
    SCOPED_TRACE(std::string(k.forma) + " " + k.lineaComandos);
    gLineaComandos = QString::fromLatin1(k.lineaComandos);
    Llamador l;
    for (QLineEdit& c : l.caja) c.setText(kNada);
    const std::size_t antes = conexion_->Lotes().size();
    if (!k.alMostrar.empty() && k.alMostrar[0].find("CEDEPOSI") != std::string::npos)
      conexion_->EncoleFilas({"nem_dep", "nem_suc"}, {{"ALDEB", "ALDEB"}});
    auto forma = k.cree(l);
    EXPECT_EQ(conexion_->Lotes().size(), antes);  // nothing is sent before the list is shown
    forma->show();
    EXPECT_EQ(forma->objectName(), QString::fromLatin1(k.forma));
    EXPECT_EQ(std::vector<std::string>(conexion_->Lotes().begin() + antes, conexion_->Lotes().end()),
              k.alMostrar);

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
    for (int i = 0; i < 4; ++i) EXPECT_EQ(l.caja[i].text(), QString::fromUtf8(k.devuelto[i])) << i;
  }
}

TEST_F(ListasCodigos, LaCargaCorreAlMostrarseUnaVezYBuscaSoloSiSePidio) {
  QLineEdit moneda;
  CICDMONEDA lista;
  lista.pCod_Moneda = &moneda;
  lista.fConsulta.InicieConBusqueda = true;
  EXPECT_TRUE(conexion_->Lotes().empty());
  EXPECT_TRUE(lista.fConsulta.Sql_fuente.isEmpty());  // not loaded by the constructor
  lista.show();
  lista.hide();
  lista.show();
  EXPECT_EQ(conexion_->Lotes(), std::vector<std::string>{
                                    "select cod_mon, des_mon\r\n from marbo..CEMONEDA\r\n order by des_mon\r\n"});
  EXPECT_TRUE(mensajes_.Cajas().empty());  // no rows at the first search: no box
  EXPECT_EQ(lista.fConsulta.Campo.size(), 2u);
}

TEST_F(ListasCodigos, CuentasSinDatosNoBuscaYElParInexistenteDejaLasCajasLibres) {
  QLineEdit dep, suc, cta;
  dep.setText("ALDEB");
  suc.setText("SUR");
  CICDCUENTA lista;
  lista.pDepositante = &dep;
  lista.pSucursal = &suc;
  lista.pCuenta = &cta;
  lista.show();  // the pair is asked for and not found
  ASSERT_EQ(conexion_->Lotes().size(), 1u);
  EXPECT_EQ(conexion_->UltimoLote(),
            "select nem_dep, nem_suc from marbo..CEDEPOSI where nem_dep='ALDEB' and nem_suc='SUR'");
  for (const char* caja : {"txNem_dep", "txNem_suc", "txNombreCuenta"}) {
    EXPECT_TRUE(lista.Caja(caja)->isEnabled()) << caja;
    EXPECT_EQ(lista.Caja(caja)->text(), QString()) << caja;
  }
  lista.Caja("txNem_suc")->setText("   ");  // blanks are no value
  Pulse(lista, "buscar");
  EXPECT_EQ(conexion_->Lotes().size(), 1u);
  EXPECT_EQ(mensajes_.Textos(),
            std::vector<QString>{QStringLiteral(
                "Por favor escriba algún valor en alguno de los campos para delimitar la búsqueda")});
  lista.Caja("txCod_cuenta")->setText("000112");
  Pulse(lista, "buscar");
  EXPECT_EQ(conexion_->Lotes().size(), 2u);
}

TEST_F(ListasCodigos, CuentasEscogeConDobleClicSalvoQueElLlamadorLoApague) {
  for (const bool acepta : {true, false}) {
    QLineEdit cta;
    CICDCUENTA lista;
    lista.pCuenta = &cta;
    if (!acepta) lista.pAcepteDblClick = false;
    lista.show();
    lista.Caja("txNem_dep")->setText("ALDEB");
    conexion_->EncoleFilas(Columnas(4), {{"ALDEB", "ALDEB", "000112", "ROJAS UGALDE JOSE"}});
    Pulse(lista, "buscar");
    lista.Cuadricula()->FijeFilaActual(0);
    emit lista.Cuadricula()->DobleClic(0);
    EXPECT_EQ(cta.text(), acepta ? QStringLiteral("000112") : QString()) << acepta;
    EXPECT_EQ(lista.result(), acepta ? QDialog::Accepted : QDialog::Rejected) << acepta;
  }
}

TEST_F(ListasCodigos, ElReguladorNoBuscaPorDescripcion) {
  gLineaComandos = QStringLiteral("-uSUPERVIS -tSUREG -eSUREG -iREGUL");
  CICDCUENTA lista;
  lista.show();
  EXPECT_FALSE(lista.Caja("txNombreCuenta")->isEnabled());
  EXPECT_TRUE(lista.Caja("txNem_dep")->isEnabled());
}

TEST_F(ListasCodigos, LimpiarDejaLosValoresFijadosPorElLlamador) {
  QLineEdit dep, banco;
  dep.setText("ALDEB");
  banco.setText("BCNAL");
  CICDCUEBAC lista;
  lista.pDepositante = &dep;
  lista.pBanco = &banco;
  lista.show();
  lista.Caja("txNom_dep")->setText("ALDE");
  lista.Caja("txNum_cuenta")->setText("100");
  Pulse(lista, "limpiar");
  EXPECT_EQ(lista.Caja("txNem_dep")->text(), QStringLiteral("ALDEB"));
  EXPECT_EQ(lista.Caja("txNem_ban")->text(), QStringLiteral("BCNAL"));
  EXPECT_EQ(lista.Caja("txNom_dep")->text(), QString());
  EXPECT_EQ(lista.Caja("txNum_cuenta")->text(), QString());
  EXPECT_TRUE(conexion_->Lotes().empty());
}

TEST_F(ListasCodigos, AccionistasTomanElTipoDelComboAlSalirYAntesDeCadaBoton) {
  conexion_->EncoleFilas({"tipo", "descripcion", "formato", "tipo_persona", "nacionalidad", "usable",
                          "largo_minimo", "largo_maximo"},
                         {{"010", "CEDULA DE IDENTIDAD NACIONAL", "#-####-####", "F", "L", "1", "9", "9"},
                          {"020", "CEDULA JURIDICA", "#-###-######", "J", "L", "1", "10", "10"}});
  CICDACCI lista;
  lista.show();
  ASSERT_EQ(lista.coTip_per->count(), 2);
  EXPECT_EQ(lista.coTip_per->itemText(0), QStringLiteral("010 - CEDULA DE IDENTIDAD NACIONAL"));
  EXPECT_EQ(lista.coTip_per->itemText(1), QStringLiteral("020 - CEDULA JURIDICA"));
  EXPECT_EQ(lista.fConsulta.Sql_join, QString());  // no issuer: every shareholder
  QLineEdit* tipo = lista.Caja("txTip_per");

  const struct {
    const char* combo;
    const char* buscado;
  } casos[] = {{"020 - CEDULA JURIDICA", "020"}, {">010", ">010"},    {"0%", "0%"},
               {"~010,030", "~010,030"},         {"01_", "01_"},      {"<020", "<020"},
               {"0100", "010"},                  {"", ""}};
  for (const auto& k : casos) {
    lista.coTip_per->setEditText(QString::fromUtf8(k.combo));
    tipo->clear();
    QFocusEvent alDesplegar(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(lista.coTip_per, &alDesplegar);
    EXPECT_EQ(tipo->text(), QString()) << k.combo;  // its own drop-down is no leave
    QFocusEvent alSalir(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(lista.coTip_per, &alSalir);
    EXPECT_EQ(tipo->text(), QString::fromUtf8(k.buscado)) << k.combo;
  }

  lista.coTip_per->setCurrentIndex(1);
  tipo->setText("xxx");  // whatever the box held, the button takes the combo's
  Pulse(lista, "buscar");
  EXPECT_NE(conexion_->UltimoLote().find(" where lower(tip_per)='020'\r\n"), std::string::npos);
  Pulse(lista, "limpiar");
  EXPECT_EQ(lista.coTip_per->currentText(), QString());
  EXPECT_EQ(tipo->text(), QString());
}

TEST_F(ListasCodigos, AccionistasDelEmisorYElNumeroDelLlamadorTrasLaPrimeraBusqueda) {
  QLineEdit numero;
  numero.setText("A000000009");
  CICDACCI lista;
  lista.pNum_acc = &numero;
  lista.pEmisor = QStringLiteral("O'BRIE");
  lista.fConsulta.InicieConBusqueda = true;
  conexion_->EncoleFilas({"tipo"}, {});
  conexion_->EncoleFilas(Columnas(3), {{"A000000002", "ALFARO QUESADA ANA", "100015298"}});
  lista.show();
  ASSERT_EQ(conexion_->Lotes().size(), 2u);
  EXPECT_EQ(conexion_->UltimoLote(),
            "select a.num_acc,a.nom_acc,a.num_ced\r\n from marbo..CACCIONI a\r\n"
            " where exists (select 1 from marbo..CACCIEMI e where e.nem_emi='O''BRIE' and "
            "e.num_acc=a.num_acc)\r\n order by a.nom_acc\r\n");
  EXPECT_EQ(lista.Caja("txNum_acc")->text(), QStringLiteral("A000000009"));
  EXPECT_EQ(lista.txEmisor->text(), QStringLiteral("O'BRIE"));
  EXPECT_EQ(lista.Cuadricula()->CantidadFilas(), 1);
}

TEST_F(ListasCodigos, CustodiasDeDenominacionesYSoloLaCustodiaDelLlamador) {
  gLlamadorDenominaciones = QStringLiteral("CEDENOMI");
  ObjetoGeneral custodia;
  CICDCUSTOD lista;
  lista.pCustodia = &custodia;  // no sub-custody holder
  lista.fConsulta.InicieConBusqueda = true;
  conexion_->EncoleFilas(Columnas(4), {{"EXTRA", "CUSTODIA EXTERNA", "CLEAR", "CLEARSTREAM BANKING"}});
  lista.show();
  EXPECT_EQ(conexion_->UltimoLote(),
            "select distinct nem_cus,des_cus,sub_cus,des_sub\r\n from marbo..CECUSTOD\r\n"
            " where ind_cus = 'S' and estado = 'A'\r\n order by des_cus\r\n");
  lista.Cuadricula()->FijeFilaActual(0);
  Pulse(lista, "escoger");
  EXPECT_EQ(custodia.Text, QStringLiteral("EXTRA"));
  EXPECT_TRUE(custodia.hilera.isEmpty());
}

TEST_F(ListasCodigos, UnaCajaDelLlamadorDestruidaNoSeEscribe) {
  auto moneda = std::make_unique<QLineEdit>();
  CICDMONEDA lista;
  lista.pCod_Moneda = moneda.get();
  moneda.reset();
  lista.show();
  conexion_->EncoleFilas(Columnas(2), {{"01", "COLONES"}});
  Pulse(lista, "buscar");
  lista.Cuadricula()->FijeFilaActual(0);
  Pulse(lista, "escoger");
  EXPECT_EQ(lista.result(), QDialog::Accepted);
  EXPECT_FALSE(lista.pCod_Moneda.Presente());
}

}  // namespace listas_codigos_test_cpp
