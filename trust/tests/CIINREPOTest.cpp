// The open-positions screen on the scripted connection: SELKA's restriction, the sections' code,
// the three statements, the modes' keys and the ISIN box, and the cut-off date of the
// contributions file.
#include "intl/reports/tests/PruebaInforme.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "trust/CIINREPO.h"

namespace ciinrepo_test_cpp {

using namespace pruebas_informe;

const std::string kHora = " exec marbo..sp_CUST_fecha_hora 112 ";

// Expected text of the profile query, compared character for character, so the CRLF before each
// comma matters. The profile goes as a bare null, not quoted; the two arguments must match the -u
// and -i values of the command line used.
std::string PerfilSelka(const char* usuario, const char* tipo) {
  return std::string("execute custodia..sp_UTIL_Perfil @usuario='") + usuario +
         "'\r\n,@sistema='SELKA'\r\n,@perfil=null\r\n,@llamada='e'\r\n,@tipo_empresa='" + tipo + "'";
}

struct PosicionesAbiertas : PruebaInforme {
  std::unique_ptr<CIINREPO> Abra(const char* linea, const char* perfil) {
    // The answers are queued before the screen exists, because the scripted connection hands them
    // out in the order in which Cargue asks.
    EncoleCarga(linea, perfil);
    auto p = std::make_unique<CIINREPO>();
    p->Cargue();
    return p;
  }
  // A key that runs: the settlement gate, the server's time, and a query without rows.
  std::string Pulse(CIINREPO& p, const char* clave) {
    // The gate's answer must be waiting before the key runs. The batches already sent are counted
    // next, so that the last batch returned belongs to this key; an empty string means the key
    // sent nothing.
    EncoleLiquidacion(false);
    const auto desde = conexion->Lotes().size();
    p.ProceseBoton(QString::fromLatin1(clave));
    const auto lotes = LotesDesde(desde);
    return lotes.empty() ? std::string() : lotes.back();
  }
  bool Visible(CIINREPO& p, const char* clave) { return p.Tbar2->Boton(QString::fromLatin1(clave))->isVisible(); }
};

TEST_F(PosicionesAbiertas, ElFideicomisoQuedaSujetoYLasSeccionesAbrenEnVeintitres) {
  auto p = Abra("-uAPROBADO -tRUZAD -eRUZAD -iDEPOS", "APROB");
  // The second batch of the load is the profile query: -uAPROBADO becomes @usuario and -iDEPOS
  // becomes @tipo_empresa.
  EXPECT_EQ(LotesDesde(0)[1], PerfilSelka("APROBADO", "DEPOS"));
  EXPECT_TRUE(p->Restringido());
  EXPECT_EQ(p->txDepositante->text(), "RUZAD");
  EXPECT_FALSE(p->txDepositante->isEnabled() || p->etNem_dep->isEnabled());
  EXPECT_EQ(p->windowTitle(), "Informe de Posiciones Abiertas");
  EXPECT_TRUE(p->se02->isChecked() && p->se03->isChecked());
  // The code joins the digits of the checked sections in order: se02 and se03 give "23", and
  // clearing se03 below leaves "2".
  EXPECT_EQ(p->Secciones(), "23");
  EXPECT_TRUE(p->optTripartitos->isChecked() && p->optHoy->isChecked());
  for (const char* clave : {"imprimir", "visualizar", "ascii", "xmlRecompras"}) EXPECT_TRUE(Visible(*p, clave)) << clave;
  EXPECT_FALSE(Visible(*p, "xmlAportes"));
  EXPECT_FALSE(Visible(*p, "xmlSaldos"));

  p->se03->setChecked(false);
  EXPECT_EQ(p->Secciones(), "2");
  p->se02->setChecked(false);
  // With no section checked the key still passes the settlement gate, so the gate's statement is
  // the last batch; the box comes up before any query is sent.
  EXPECT_EQ(Pulse(*p, "imprimir"), kLiquidacion);
  EXPECT_EQ(Cajas().back(), "Debe indicar qué tipo de información desea.|16|Imposible obtener información");
  p->seTodas->setChecked(true);
  EXPECT_EQ(p->Secciones(), "12345");
  // The same load with the exchange's command line and the CEDIR profile leaves the depositant box
  // open, which shows that the lock above comes from the user and not from the screen.
  auto libre = Abra(kBolsa, "CEDIR");
  EXPECT_FALSE(libre->Restringido());
  EXPECT_TRUE(libre->txDepositante->isEnabled());
}

TEST_F(PosicionesAbiertas, LasTresLlamadasUnParametroPorLinea) {
  auto p = Abra(kBolsa, "CEDIR");
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  p->txCliente->setText(QStringLiteral("12"));
  p->optPlazo->setChecked(true);
  // Filters shared by both statements. A client typed as 12 is padded to six digits, '000012', and
  // empty boxes travel as an unquoted null.
  const std::string filtros =
      "\r\n@fecha='20261214',\r\n@nem_dep='ALDEB',\r\n@nem_suc=null,\r\n@moneda=null,\r\n@cliente='000012',";
  EXPECT_EQ(Pulse(*p, "visualizar"),
            "execute custodia..sp_INT_InformeSaldosNetos" + filtros +
                "\r\n@isin=null,\r\n@tipo='23',\r\n@sistema='SELKA',\r\n@proceso='CIINSALD',\r\n@empresa='KTL',"
                "\r\n@usuario='DIRECTOR'");
  // Same filters, but this procedure takes the ISIN as @num_isi, puts @tipo after the user and
  // adds @extraeTransado. The whole text is compared, so moving a parameter breaks the test.
  EXPECT_EQ(Pulse(*p, "xmlRecompras"),
            "execute custodia..sp_INT_consultaRecompras" + filtros +
                "\r\n@num_isi=null,\r\n@sistema='SELKA',\r\n@proceso='CIINSALD',\r\n@empresa='KTL',"
                "\r\n@usuario='DIRECTOR',\r\n@tipo='23',\r\n@extraeTransado='P'");
  // One identical box for each of the two runs: a query without rows ends there.
  EXPECT_EQ(Cajas(), (std::vector<std::string>(2, "No hay datos para el informe solicitado|16|No se puede imprimir")));
}

// Positions in account: only their file's key, the ISIN box locked and sent as nothing, the
// cut-off date the day's and locked until the tripartite file unlocks it; the tripartite mode frees
// the ISIN box again.
TEST_F(PosicionesAbiertas, ReportosEnCuentaYLaFechaDeSuArchivo) {
  auto p = Abra(kBolsa, "CEDIR");
  // An ISIN and another date are typed before the mode changes, so that the null ISIN in the
  // statement and the replaced date below prove that the typed values were not used.
  p->Isin->setText(QStringLiteral("KTMHAC010373"));
  p->txFecha->setText(QStringLiteral("01/12/2026"));
  p->OptReportoCta->setChecked(true);
  EXPECT_TRUE(Visible(*p, "xmlAportes"));
  for (const char* clave : {"imprimir", "visualizar", "ascii", "xmlRecompras"}) EXPECT_FALSE(Visible(*p, clave)) << clave;
  EXPECT_FALSE(p->Isin->isEnabled() || p->etIsin->isEnabled());
  EncoleLiquidacion(false);
  // Answer for the date query, which follows the settlement gate; its 14/12/2026 replaces the
  // 01/12/2026 typed above.
  conexion->EncoleFilas({"fecha"}, {{"14/12/2026"}});
  const auto desde = conexion->Lotes().size();
  p->ProceseBoton(QStringLiteral("xmlAportes"));
  EXPECT_EQ(LotesDesde(desde).back(),
            "execute custodia..sp_INT_AporteReportoCtaXML\r\n@nem_dep=null,\r\n@moneda=null,\r\n@cliente=null,"
            "\r\n@num_isi=null,\r\n@sistema='SELKA',\r\n@proceso='CIINSALD',\r\n@empresa='KTL',\r\n@usuario='DIRECTOR'");
  EXPECT_EQ(p->txFecha->text(), "14/12/2026");
  EXPECT_FALSE(p->txFecha->isEnabled());
  p->optTripartitos->setChecked(true);
  EXPECT_TRUE(p->Isin->isEnabled());
  EXPECT_FALSE(p->txFecha->isEnabled()) << "only the tripartite file's key unlocks the date";
  Pulse(*p, "xmlRecompras");
  EXPECT_TRUE(p->txFecha->isEnabled());
  // The ISIN typed before the box was locked is still there after the mode returns, and the
  // tripartite run uses it.
  EXPECT_EQ(p->UltimosDeLaCorrida().Isin, "KTMHAC010373");
}

}  // namespace ciinrepo_test_cpp
