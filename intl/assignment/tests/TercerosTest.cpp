// The keys around the parts of a purchase passed to other depositants, and the read-only list
// of those parts, on the scripted connection.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QLineEdit>

#include "PantallaAsignacion.h"
#include "intl/assignment/CIINFASI.h"
#include "intl/assignment/CIPRASIDEP.h"
#include "platform/ui/Mensajes.h"

namespace terceros_test_cpp {

using namespace pantalla_asignacion;

std::vector<std::string> Cajas(const pruebas::MensajesGuionados& m, std::size_t desde) {
  std::vector<std::string> r;
  for (std::size_t i = desde; i < m.Cajas().size(); ++i)
    r.push_back(m.Cajas()[i].texto.toStdString() + "|" + std::to_string(m.Cajas()[i].estilo) + "|" +
                m.Cajas()[i].titulo.toStdString());
  return r;
}

const char* const kDeposita = "-uDEPOSITA -tDEPAL -eDEPAL -iDEPOS";
const std::vector<Linea> kDeDepal = {{"3", "1000.00", "000000", "DEPAL", "0.00"}};

Cabecera Recibida() {
  Cabecera c;
  c.facial = "3000.00";
  c.tipoDepositante = "DEP";
  c.depositante = "DEPAL";
  return c;
}

const std::string kRechazo =
    "execute custodia..sp_EST_TerceroRechaza\r\n@operacion='000260001000'\r\n,@depositante='DEPAL'\r\n"
    ",@sucursal='DEPAL'\r\n,@proceso='CIPRASCO'\r\n,@sistema='VORTA'\r\n,@empresa='DEPAL'\r\n,@usuario='DEPOSITA'";

TEST_F(PantallaAsignacion, RechazoDeLaParteRecibida) {
  const std::string pregunta =
      "Rechazará la asignación realizada por un puesto de bolsa de la operación 000260001000, ¿desea proceder?|36|"
      "Rechazo de asignación";
  const struct {
    const char* nombre;
    int respuesta;
    std::vector<std::vector<std::string>> filas;
    std::vector<std::string> lotes, cajas;
    bool vacia;
  } casos[] = {
      {"no", plataforma::vbNo, {}, {}, {pregunta}, false},
      {"sin fila", plataforma::vbYes, {}, {kRechazo},
       {pregunta, "Imposible el rechazo de la asignación a terceros, informar a MARBO/KTL|0|"}, false},
      {"rehusado", plataforma::vbYes, {{"1", "La operación no tiene asignación para rechazar."}}, {kRechazo},
       {pregunta, "La operación no tiene asignación para rechazar.|0|"}, false},
      {"rechazada", plataforma::vbYes, {{"0", ""}}, {kRechazo}, {pregunta, "La asignación ha sido rechazada|0|"}, true},
  };
  for (const auto& k : casos) {
    auto p = Abra(Recibida(), kDeDepal, "OPDEP", kDeposita);
    ASSERT_TRUE(p->OperacionCargada());
    if (!k.lotes.empty()) conexion->EncoleFilas({"resultado", "mensaje"}, k.filas);
    mensajes.Responda(k.respuesta);
    const auto antes = mensajes.Cajas().size();
    p->Menu_ButtonClick(QStringLiteral("tercero_rechaza"));
    EXPECT_EQ(LotesNuevos(), k.lotes) << k.nombre;
    EXPECT_EQ(Cajas(mensajes, antes), k.cajas) << k.nombre;
    // Emptied even when opened for one operation.
    EXPECT_EQ(p->OperacionCargada(), !k.vacia) << k.nombre;
  }
  // A broker has nothing given to reject.
  auto p = Abra({}, kTresLineas);
  const auto antes = mensajes.Cajas().size();
  p->Menu_ButtonClick(QStringLiteral("tercero_rechaza"));
  EXPECT_TRUE(LotesNuevos().empty());
  EXPECT_EQ(Cajas(mensajes, antes),
            std::vector<std::string>{"No hay monto asignado a tercero para rechazar|0|Imposible procesar rechazo"});
}

TEST_F(PantallaAsignacion, ConsultaDeLoPasadoAOtrosDepositantes) {
  // Nothing passed: a warning, nothing opened.
  Cabecera propia;
  propia.facial = "8000.00";
  auto p = Abra(propia, kTresLineas);
  auto antes = mensajes.Cajas().size();
  p->Menu_ButtonClick(QStringLiteral("asigna_tercero"));
  EXPECT_EQ(Cajas(mensajes, antes), std::vector<std::string>{"La operación no tiene asignación a terceros|48|"
                                                              "Consulta asignación a terceros"});
  EXPECT_TRUE(modales.Mostradas().empty());

  // 2,000 passed: the list opens on mode 2 with the screen's header.
  p = Abra({}, kTresLineas);
  conexion->EncoleFilas({"resultado", "nem_dep", "nem_suc", "nom_dep", "titulos", "total", "con_ope"},
                        {{"0", "DEPAL", "DEPAL", "DEPOSITARIA DEL ALTIPLANO S.A.", "2", "2000.00", "4"},
                         {"0", "BOREA", "BOREA", "BOREAL VALORES", "1", "1234.5", "5"}});
  std::vector<std::string> visto;
  modales.Guione(QStringLiteral("CIPRASIDEP"), [&](QDialog& d) {
    auto& c = static_cast<CIPRASIDEP&>(d);
    for (int f = 0; f < c.Terceros->CantidadFilas(); ++f) {
      std::string fila;
      for (int col = 0; col < 7; ++col)
        fila += (col ? "|" : "") + c.Terceros->Modelo().data(c.Terceros->Modelo().index(f, col), Qt::DisplayRole).toString().toStdString();
      visto.push_back(fila);
    }
    for (const char* clave : {"confirmar", "agregar", "borrar", "buscar"})
      EXPECT_FALSE(c.Menu->Boton(QString::fromLatin1(clave))->isVisible()) << clave;
    EXPECT_TRUE(c.Menu->Boton(QStringLiteral("salir"))->isVisible());
    EXPECT_FALSE(c.Terceros->isEnabled());
    EXPECT_EQ(c.txEmisor->text(), "TESUS");
    return 0;
  });
  p->Menu_ButtonClick(QStringLiteral("asigna_tercero"));
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"exec custodia..sp_EST_valideoperacion '000260001000','ALDEB','ALDEB',2"});
  EXPECT_EQ(visto, (std::vector<std::string>{"DEPAL|DEPAL|DEPOSITARIA DEL ALTIPLANO S.A.|2|2,000.00|4|1",
                                             "BOREA|BOREA|BOREAL VALORES|1|1,234.50|5|1"}));
}

TEST_F(PantallaAsignacion, ElInformeDeAsignacionesAbreALadoSinDetenerLaPantalla) {
  auto p = Abra({}, kTresLineas);
  conexion->EncoleFilas({"fecha", "hora"}, {{"14/12/2026", "10:15:00"}});
  conexion->EncoleFilas({"nemo_per"}, {{"CORRE"}});
  conexion->EncoleFilas({"nom_dep", "tip_dep"}, {{"ALDEBARAN VALORES", "PTO"}});
  p->Menu_ButtonClick(QStringLiteral("imprime_asignacion"));
  EXPECT_EQ(LotesNuevos(),
            (std::vector<std::string>{
                "select convert(char(10),getdate(),103),convert(char(8),getdate(),8)",
                "execute custodia..sp_UTIL_Perfil @usuario='CORREDOR'\r\n,@sistema='VORTA'\r\n,@perfil=null\r\n"
                ",@llamada='e'\r\n,@tipo_empresa='DEPOS'",
                "select nom_dep,tip_dep from marbo..CEDEPOSI where nem_dep='ALDEB'"}));
  auto* informe = dynamic_cast<CIINFASI*>(p->findChild<QWidget*>(QStringLiteral("CIINFASI")));
  ASSERT_NE(informe, nullptr);
  EXPECT_TRUE(informe->isVisible());
  EXPECT_TRUE(informe->isWindow());
  EXPECT_FALSE(informe->isModal());
  EXPECT_TRUE(informe->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_TRUE(modales.Mostradas().empty());
  EXPECT_TRUE(p->OperacionCargada());
}

TEST_F(PantallaAsignacion, ListaDeTercerosQueNoCarga) {
  const struct {
    std::vector<std::vector<std::string>> filas;
    std::vector<std::string> cajas;
  } casos[] = {
      {{}, {"Operación no registrada|0|", "Operación [123] no existe|0|Imposible procesarla"}},
      {{{"-1", "503"}},
       {"La operación está fuera de horario de asignación|48|", "Operación [123] no existe|0|Imposible procesarla"}},
  };
  for (const auto& k : casos) {
    QLineEdit operacion(QStringLiteral("123"));
    CIPRASIDEP c;
    c.pOperacion = &operacion;
    conexion->EncoleFilas({"resultado", "codigo"}, k.filas);
    const auto antes = mensajes.Cajas().size();
    const auto lotes = conexion->Lotes().size();
    c.Muestre();
    EXPECT_EQ(conexion->Lotes().back(), "exec custodia..sp_EST_valideoperacion '000000000123',null,null,2");
    EXPECT_EQ(conexion->Lotes().size(), lotes + 1);
    EXPECT_EQ(Cajas(mensajes, antes), k.cajas);
    EXPECT_TRUE(modales.Mostradas().empty());
  }
}

}  // namespace terceros_test_cpp
