#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "platform/ui/CajaMascara.h"
#include "foundation/tests/ConexionDePrueba.h"

namespace cerutina_servicios_test_cpp {

using ServiciosInforme = ConexionDePrueba;

TEST_F(ServiciosInforme, FechaHoraPorEstilo) {
  const char* estilos[][2] = {{"1", "111"}, {"2", "103"}, {"3", "112"},
                              {"4", "3"},   {"5", "105"}, {"6", "5"}};
  for (auto& [estilo, codigo] : estilos) {
    con->EncoleFilas({"f", "h"}, {{"14/12/2026", "10:15:00"}});
    QString fecha, hora;
    CERUTINA::DevuelvaFechaHoraServidor(fecha, hora, estilo);
    EXPECT_EQ(con->UltimoLote(), std::string(" exec marbo..sp_CUST_fecha_hora ") + codigo + " ");
    EXPECT_EQ(fecha, "14/12/2026");
    EXPECT_EQ(hora, "10:15:00");
  }
}

TEST_F(ServiciosInforme, EstiloDesconocidoRepiteLaUltimaSentencia) {
  QString fecha, hora;
  CERUTINA::DevuelvaFechaHoraServidor(fecha, hora, "3");
  con->EncoleFilas({"f", "h"}, {{"20261214", "101500"}});
  CERUTINA::DevuelvaFechaHoraServidor(fecha, hora, "9");
  ASSERT_EQ(Lotes().size(), 2u);
  EXPECT_EQ(Lotes()[1], " exec marbo..sp_CUST_fecha_hora 112 ");
  EXPECT_EQ(fecha, "20261214");
  EXPECT_EQ(gSqlFechaHora, " exec marbo..sp_CUST_fecha_hora 112 ");
}

TEST_F(ServiciosInforme, SinFilaConservaLosValores) {
  con->EncoleFilas({"f", "h"}, {});
  QString fecha = "antes", hora = "antes";
  CERUTINA::DevuelvaFechaHoraServidor(fecha, hora, "2");
  EXPECT_EQ(fecha, "antes");
  EXPECT_EQ(hora, "antes");
}

TEST_F(ServiciosInforme, SinSentenciaPreviaNoPreguntaNada) {
  gSqlFechaHora.clear();
  QString fecha = "x", hora = "y";
  CERUTINA::DevuelvaFechaHoraServidor(fecha, hora, "");
  EXPECT_TRUE(Lotes().empty());
  EXPECT_EQ(fecha, "x");
}

TEST_F(ServiciosInforme, Bitacora) {
  CERUTINA::RegistreBitacora("VORTA", "CIMACUEN", "01", "ana", "Consultó la cuenta 'A'");
  EXPECT_EQ(con->UltimoLote(),
            "exec marbo..sp_CUST_pista_bitacora 'VORTA','CIMACUEN','01','ana',"
            "'Consultó la cuenta ''A'''");
  CERUTINA::RegistreBitacora("VORTA", "CIMACUEN", "", "ana", "x");
  EXPECT_EQ(con->UltimoLote(),
            "exec marbo..sp_CUST_pista_bitacora 'VORTA','CIMACUEN',null,'ana','x'");
}

TEST_F(ServiciosInforme, ValideFechaTexto) {
  struct Caso {
    const char* entrada;
    bool valida;
    const char* salida;
    std::vector<QString> cajas;
  } casos[] = {
      {"15012023", true, "15/01/2023", {}},
      {"15/01/2023", true, "15/01/2023", {}},
      {"29022024", true, "29/02/2024", {}},
      {"", false, "", {}},
      {"31022023", false, "", {"Fecha digitada es inválida"}},
      {"29022023", false, "", {"Fecha digitada es inválida"}},
      {"15011899", false, "", {"Fecha digitada es inválida"}},
      {"1501", false, "", {"Formato de fecha Incorrecto", "Fecha digitada es inválida"}},
      {"15/01/20ab", false, "", {"Fecha digitada es inválida"}},
  };
  for (const Caso& k : casos) {
    pruebas::MensajesGuionados m;
    QString fecha = QString::fromUtf8(k.entrada);
    EXPECT_EQ(CERUTINA::ValideFechaTexto(fecha), k.valida) << k.entrada;
    EXPECT_EQ(fecha, k.salida) << k.entrada;
    EXPECT_EQ(m.Textos(), k.cajas) << k.entrada;
  }
}

TEST_F(ServiciosInforme, FormatoCortoSuenaYMuestraDosCajas) {
  pruebas::MensajesGuionados m;
  gNombreEmpresa = "EMPRESA DE PRUEBA S.A.";
  QString fecha = "1501";
  CERUTINA::ValideFechaTexto(fecha);
  EXPECT_EQ(m.Beeps(), 1);
  ASSERT_EQ(m.Cajas().size(), 2u);
  EXPECT_EQ(m.Cajas()[0].estilo, plataforma::vbCritical);
  EXPECT_EQ(m.Cajas()[1].estilo, plataforma::vbQuestion);
  EXPECT_EQ(m.Cajas()[1].titulo, "EMPRESA DE PRUEBA S.A.");
  gNombreEmpresa.clear();
}

TEST(DevuelvaNombreMes, Meses) {
  EXPECT_EQ(CERUTINA::DevuelvaNombreMes(1), "ENERO");
  EXPECT_EQ(CERUTINA::DevuelvaNombreMes(9), "SETIEMBRE");
  EXPECT_EQ(CERUTINA::DevuelvaNombreMes(12), "DICIEMBRE");
  EXPECT_EQ(CERUTINA::DevuelvaNombreMes(0), "");
  EXPECT_EQ(CERUTINA::DevuelvaNombreMes(13), "");
}

TEST(FiltrosDeTecla, Letra) {
  pruebas::MensajesGuionados m;
  for (int pasa : std::initializer_list<int>{8, 13, 'A', 'Z', 'a', 'z', 'm'}) {
    int t = pasa;
    CERUTINA::FiltreTeclaLetra(t);
    EXPECT_EQ(t, pasa);
  }
  EXPECT_EQ(m.Beeps(), 0);
  for (int cae : std::initializer_list<int>{'1', ' ', '@', '[', '`', '{', 9, 0xF1}) {
    int t = cae;
    CERUTINA::FiltreTeclaLetra(t);
    EXPECT_EQ(t, 0) << cae;
  }
  EXPECT_EQ(m.Beeps(), 8);
}

TEST(FiltrosDeTecla, Fecha) {
  pruebas::MensajesGuionados m;
  for (int pasa : std::initializer_list<int>{'/', 8, 9, 0, 12, '0', '9'}) {
    int t = pasa;
    CERUTINA::FiltreTeclaFecha(t);
    EXPECT_EQ(t, pasa);
  }
  for (int cae : std::initializer_list<int>{'a', 'Z', '-', 13, 27, ' '}) {
    int t = cae;
    CERUTINA::FiltreTeclaFecha(t);
    EXPECT_EQ(t, 0) << cae;
  }
  EXPECT_EQ(m.Beeps(), 0);
}

struct CasoMascara {
  const char* mascara;
  const char* tecleado;
  std::vector<QString> cajas;
  int estilo;
  bool vaciada;
};

TEST(ValideFechaMascara, CadaFallaConSuCaja) {
  const CasoMascara casos[] = {
      {"99/99/9999", "", {}, 0, false},
      {"99/99/9999", "15/01/2023", {}, 0, false},
      {"99-99-9999", "29-02-2024", {}, 0, false},
      {"99/99/9999", "15/01/0000", {"Formato de fecha Incorrecto 15/01/0000"}, 32, true},
      {"99/99/9999", "15/01/1900", {"Formato de fecha Incorrecto 15/01/1900"}, 32, true},
      {"99-99-9999", "15-01-0000", {"Formato de fecha Incorrecto 15-01-0000"}, 32, true},
      {"99-99-9999", "15-01-1900", {"Formato de fecha Incorrecto 15-01-1900"}, 32, true},
      {"99/99/9999", "15/01/20", {"Formato fecha incorrecto"}, 16, true},
      {"99-99-9999", "15-0", {"Formato fecha incorrecto"}, 16, true},
      {"99/99/9999", "31/02/2024", {"Fecha no Valida !"}, 32, true},
      {"99-99-9999", "29-02-2023", {"Fecha no Valida !"}, 32, true},
  };
  for (const CasoMascara& k : casos) {
    pruebas::MensajesGuionados m;
    plataforma::CajaMascara caja;
    caja.FijeMascara(k.mascara);
    caja.FijeTexto(k.tecleado);
    CERUTINA::ValideFechaMascara(caja);
    EXPECT_EQ(m.Textos(), k.cajas) << k.tecleado;
    EXPECT_EQ(m.Beeps(), k.cajas.empty() ? 0 : 1) << k.tecleado;
    if (!k.cajas.empty()) {
      EXPECT_EQ(m.Cajas()[0].estilo, k.estilo) << k.tecleado;
    }
    EXPECT_EQ(caja.TextoSinMascara().isEmpty(), k.vaciada || !*k.tecleado) << k.tecleado;
    if (k.vaciada) {
      EXPECT_EQ(caja.Texto(), QString(k.mascara).replace('9', '_')) << k.tecleado;
    }
  }
}

TEST(ValideFechaMascara, FechaInvalidaTituladaYConElFoco) {
  QWidget ventana;
  auto* caja = new plataforma::CajaMascara(&ventana);
  auto* otra = new QLineEdit(&ventana);
  caja->FijeMascara("99/99/9999");
  ventana.show();
  otra->setFocus();
  pruebas::MensajesGuionados m;
  caja->FijeTexto("30/02/2024");
  CERUTINA::ValideFechaMascara(*caja);
  ASSERT_EQ(m.Cajas().size(), 1u);
  EXPECT_EQ(m.Cajas()[0].titulo, "Sentoria ");
  EXPECT_EQ(ventana.focusWidget(), caja);
}

TEST(EnvieTeclas, TabSinEsperarMueveElFocoDespues) {
  QWidget ventana;
  auto* primera = new QLineEdit(&ventana);
  auto* segunda = new QLineEdit(&ventana);
  ventana.show();
  QApplication::setActiveWindow(&ventana);
  primera->setFocus();
  QCoreApplication::processEvents();
  CERUTINA::EnvieTeclas("{TAB}");
  EXPECT_EQ(ventana.focusWidget(), primera);  // not inside the caller
  QCoreApplication::processEvents();
  EXPECT_EQ(ventana.focusWidget(), segunda);
  CERUTINA::EnvieTeclas("+{TAB}", true);
  EXPECT_EQ(ventana.focusWidget(), primera);
}

}  // namespace cerutina_servicios_test_cpp
