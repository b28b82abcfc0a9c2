// The confirmation of a purchase's distribution: the checks with their exact messages, and the
// conversation that stores it under a temporary key or throws the key's rows away, on the
// scripted connection.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QLineEdit>

#include "PantallaAsignacion.h"
#include "intl/assignment/CIPRASICOV.h"
#include "intl/assignment/RevisionDistribucion.h"
#include "platform/ui/Mensajes.h"

namespace confirmacion_distribucion_test_cpp {

using namespace pantalla_asignacion;
namespace R = RevisionDistribucion;
using ModUtil::NumeroDecimal;

NumeroDecimal N(const char* texto) { return *ModUtil::LeaNumero(QString::fromLatin1(texto)); }

std::string Mensaje(const std::optional<R::Rechazo>& r) {
  return r ? r->mensaje.toStdString() + "@" + std::to_string(r->fila) : "pasa";
}

TEST(RevisionDistribucion, SaldoPorAsignar) {
  const struct {
    const char *saldo, *maximo;
    bool regional;
    const char* esperado;
  } casos[] = {
      {"0.0009", "1.00", false, "pasa"},
      {"-0.001", "0", false, "pasa"},
      {"0.002", "1.00", false, "Imposible confirmar operación mientras tenga un saldo por asignar de .@-1"},
      {"0.002", "0.002", true, "pasa"},
      {"0.002", "0.001", true, "Imposible confirmar operación mientras tenga un saldo por asignar de .@-1"},
      {"-1500", "1.00", false, "Imposible confirmar operación mientras tenga un saldo por asignar de -1,500.@-1"},
      {"1234567.5", "1.00", false, "Imposible confirmar operación mientras tenga un saldo por asignar de 1,234,567.5@-1"},
  };
  for (const auto& k : casos)
    EXPECT_EQ(Mensaje(R::ReviseSaldo(N(k.saldo), k.regional, N(k.maximo))), k.esperado) << k.saldo;
}

TEST(RevisionDistribucion, DenominacionesContraLaMatriz) {
  MatrizDenominaciones m;
  m.AgregueAlFinal(5, N("1000"));
  m.AgregueAlFinal(1, N("5000"));
  auto linea = [](const char* t, const char* d) { return R::LineaRevisada{N(t), N(d), "000112", "CUSLI", "CUSLI", "ALDEB"}; };
  const struct {
    std::vector<R::LineaRevisada> lineas;
    const char* esperado;
  } casos[] = {
      {{linea("3", "1000"), linea("2", "1000"), linea("1", "5000")}, "pasa"},
      {{linea("3", "1000"), linea("0", "2500"), linea("2", "1000"), linea("1", "5000")}, "pasa"},
      {{linea("3", "1000"), linea("1", "5000")},
       "Distribución no coincide con denominaciones: [5 X 1,000.],[1 X 5,000.]@-1"},
      {{linea("3", "1000"), linea("2", "2500"), linea("1", "5000")},
       "El monto [2,500.] no coincide con ninguna de las denominaciones pre-definidas@1"},
      {{linea("5", "1000"), linea("1", "6000")},
       "El monto [6,000.] no coincide con ninguna de las denominaciones pre-definidas@1"},
  };
  for (const auto& k : casos) EXPECT_EQ(Mensaje(R::ReviseMatriz(k.lineas, m)), k.esperado);
}

TEST(RevisionDistribucion, LineasRepetidas) {
  auto linea = [](const char* cuenta, const char* d, const char* cst, const char* dep = "ALDEB") {
    return R::LineaRevisada{N("1"), N(d), cuenta, cst, cst, dep};
  };
  const struct {
    std::vector<R::LineaRevisada> lineas;
    bool fungible, sinCustodia;
    const char* esperado;
  } casos[] = {
      {{linea("000112", "1000", "CUSLI"), linea("000112", "1000", "CUSLI")}, false, false,
       "El cliente [000112] no puede tener dos líneas con la denominación [1,000.] y la custodia [CUSLI-CUSLI]@0"},
      {{linea("000112", "1000", "CUSLI"), linea("000112", "1000", "RECOM")}, false, false, "pasa"},
      {{linea("000112", "1000", "CUSLI"), linea("000112", "5000", "CUSLI")}, false, false, "pasa"},
      {{linea("000112", "1000", "CUSLI"), linea("000112", "1000", "CUSLI", "DEPAL")}, false, false, "pasa"},
      // Fungible: the amount does not part them; without custody the message leaves it out.
      {{linea("000240", "700", "CUSLI"), linea("000344", "1000", "CUSLI"), linea("000344", "2500", "CUSLI")}, true,
       false, "El cliente [000344] no puede tener dos líneas con la denominación [1,000.] y la custodia [CUSLI-CUSLI]@1"},
      {{linea("000344", "1000", "CUSLI"), linea("000344", "2500", "CUSLI")}, true, true,
       "El cliente [000344] no puede tener dos líneas con la denominación [1,000.]@0"},
  };
  for (const auto& k : casos) EXPECT_EQ(Mensaje(R::BusqueDuplicado(k.lineas, k.fungible, k.sinCustodia)), k.esperado);
}

const char* const kAlta = "execute custodia..sp_INT_Alta_INT_DENOMINACIONES\r\n@llave=";

std::string Alta(const std::string& llave, const char* cantidad, const char* facial, const char* cuenta,
                 const char* vendido = "0") {
  return kAlta + llave + "\r\n,@operacion='000260001000'\r\n,@cantidad=" + cantidad + "\r\n,@facial=" + facial +
         "\r\n,@cuenta='" + cuenta + "'\r\n,@custodia='CUSLI'\r\n,@subcustodia='CUSLI'\r\n,@exento='N'\r\n"
         ",@existe='S'\r\n,@pue_com='ALDEB'\r\n,@suc_com='ALDEB'\r\n,@vendido=" + vendido + "\r\n,@anterior='" +
         cuenta + "'\r\n,@est_asi='A'";
}
std::string Preproceso(const std::string& llave) {
  return "execute custodia..sp_EST_PreProcesaVentas\r\n@llave=" + llave +
         "\r\n,@operacion='000260001000'\r\n,@pue_com='ALDEB'\r\n,@suc_com='ALDEB'";
}
std::string Actualice(const std::string& llave, const char* recompra = "0") {
  return "execute custodia..sp_INT_ActualiceDenominaciones\r\n@llave=" + llave +
         "\r\n,@operacion='000260001000'\r\n,@pue_com='ALDEB'\r\n,@suc_com='ALDEB'\r\n,@aceptado='S'\r\n"
         ",@proceso='CIPRASCO'\r\n,@sistema='VORTA'\r\n,@empresa='ALDEB'\r\n,@sucursal='ALDEB'\r\n"
         ",@usuario='CORREDOR'\r\n,@recompra=" + std::string(recompra);
}
std::vector<std::string> Temporales(const std::string& llave) {
  return {"delete INT_DENOMINACIONES_TMP\r\nwhere llave=" + llave, "delete INT_OFERTA_VENTA_TMP\r\nwhere llave=" + llave};
}

struct ConfirmacionCompra : PantallaAsignacion {
  void Responda(std::vector<std::vector<std::string>> filas) {
    conexion->EncoleFilas({"resultado", "llave", "c3", "c4", "c5", "c6", "c7"}, std::move(filas));
  }
  void Sin() { conexion->EncoleFilas({"resultado"}, {}); }
};

// Sorted by account before saving: 000112, 000240, 000344.
TEST_F(ConfirmacionCompra, GuardaLasLineasEnOrdenBajoLaLlaveYCierraLaPantallaDeUnaOperacion) {
  auto p = Abra({}, kTresLineas);
  p->show();
  Responda({{"0", "17"}});
  Responda({{"0", "17"}});
  Responda({{"0", "17"}});
  Responda({{"0"}});
  Responda({{"0"}});
  p->Menu_ButtonClick(QStringLiteral("confirmar"));
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{Alta("NULL", "2", "1000", "000112"),
                                                      Alta("17", "1", "5000", "000240"),
                                                      Alta("17", "1", "1000", "000344"), Preproceso("17"),
                                                      Actualice("17")}));
  EXPECT_TRUE(mensajes.Textos().empty());
  EXPECT_FALSE(p->isVisible());
}

TEST_F(ConfirmacionCompra, AbiertaDesdeLaVentanaPrincipalQuedaVaciaSinPreguntar) {
  auto p = Abra({"10000.00", "P", "INT", "H"}, kTresLineas);
  p->pOperacion.clear();
  p->show();
  for (int i = 0; i < 3; ++i) Responda({{"0", "4"}});
  Responda({{"0"}});
  Responda({{"0"}});
  p->Menu_ButtonClick(QStringLiteral("confirmar"));
  EXPECT_EQ(LotesNuevos().back(), Actualice("4", "1"));  // a repurchase "a hoy"
  EXPECT_TRUE(p->isVisible());
  EXPECT_FALSE(p->OperacionCargada());
  EXPECT_EQ(p->Denominaciones->CantidadFilas(), 0);
  EXPECT_TRUE(mensajes.Textos().empty());
}

// Any failure throws away the rows under the key reached and leaves the distribution as it was.
TEST_F(ConfirmacionCompra, UnaFallaBorraLosTemporalesDeLaLlaveYDejaLaPantalla) {
  const struct {
    const char* nombre;
    std::function<void(ConfirmacionCompra&)> respuestas;
    std::vector<std::string> lotes;
    bool cancela = false;
  } casos[] = {
      {"primera linea sin fila", [](ConfirmacionCompra& t) { t.Sin(); },
       {Alta("NULL", "2", "1000", "000112"), Temporales("NULL")[0], Temporales("NULL")[1]}},
      {"segunda linea rechazada",
       [](ConfirmacionCompra& t) {
         t.Responda({{"0", "9"}});
         t.Responda({{"-1", "La cuenta 000240 no es una cuenta activa"}});
       },
       {Alta("NULL", "2", "1000", "000112"), Alta("9", "1", "5000", "000240"), Temporales("9")[0], Temporales("9")[1]}},
      {"llave que no es numero",
       [](ConfirmacionCompra& t) { t.Responda({{"0", "9; drop table x"}}); },
       {Alta("NULL", "2", "1000", "000112"), Temporales("NULL")[0], Temporales("NULL")[1]}},
      {"preproceso fallido",
       [](ConfirmacionCompra& t) {
         for (int i = 0; i < 3; ++i) t.Responda({{"0", "9"}});
         t.Responda({{"-1"}});
       },
       {Alta("NULL", "2", "1000", "000112"), Alta("9", "1", "5000", "000240"), Alta("9", "1", "1000", "000344"),
        Preproceso("9"), Temporales("9")[0], Temporales("9")[1]}},
      {"actualizacion fallida",
       [](ConfirmacionCompra& t) {
         for (int i = 0; i < 3; ++i) t.Responda({{"0", "9"}});
         t.Responda({{"0"}});
         t.Responda({{"-1"}});
       },
       {Alta("NULL", "2", "1000", "000112"), Alta("9", "1", "5000", "000240"), Alta("9", "1", "1000", "000344"),
        Preproceso("9"), Actualice("9"), Temporales("9")[0], Temporales("9")[1]}},
      {"vinculo cancelado",
       [](ConfirmacionCompra& t) {
         for (int i = 0; i < 3; ++i) t.Responda({{"0", "9"}});
         t.Responda({{"1", "", "", "", "", "", ""}, {"1", "000112", "2", "1000.00", "000260001120", "CUSLI", "CUSLI"}});
       },
       {Alta("NULL", "2", "1000", "000112"), Alta("9", "1", "5000", "000240"), Alta("9", "1", "1000", "000344"),
        Preproceso("9"), Temporales("9")[0], Temporales("9")[1]},
       true},
  };
  for (const auto& k : casos) {
    auto p = Abra({}, kTresLineas);
    p->show();
    std::vector<QStringList> relaciones;
    p->VinculeOfertas = [&](const QString& llave, const std::vector<QStringList>& r) {
      EXPECT_EQ(llave, "9");
      relaciones = r;
      return !k.cancela;
    };
    k.respuestas(*this);
    p->Menu_ButtonClick(QStringLiteral("confirmar"));
    EXPECT_EQ(LotesNuevos(), k.lotes) << k.nombre;
    EXPECT_TRUE(p->isVisible()) << k.nombre;
    EXPECT_TRUE(p->OperacionCargada()) << k.nombre;
    EXPECT_EQ(p->Denominaciones->CantidadFilas(), 3) << k.nombre;
    if (k.cancela) {
      EXPECT_EQ(relaciones, (std::vector<QStringList>{{"000112", "2", "1000.00", "000260001120", "CUSLI", "CUSLI"}}));
    }
  }
}

TEST_F(ConfirmacionCompra, LineasSinMontoNoSeEnvianYLasFungiblesVanComoUnTitulo) {
  // Without any line sent the key stays NULL.
  auto p = Abra({"0.00"}, {{"0", "1000.00", "000112", "ALDEB", "0.00"}});
  Responda({{"0"}});
  Responda({{"0"}});
  p->Menu_ButtonClick(QStringLiteral("confirmar"));
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{Preproceso("NULL"), Actualice("NULL")}));

  Cabecera fungible;
  fungible.facial = "7500.00";
  fungible.fungible = "S";
  fungible.tipo = "V";  // no investors to check
  p = Abra(fungible, {{"3", "2500.00", "000112", "ALDEB", "0.00"}});
  Responda({{"0", "2"}});
  Responda({{"0"}});
  Responda({{"0"}});
  p->Menu_ButtonClick(QStringLiteral("confirmar"));
  ASSERT_FALSE(LotesNuevos().empty());
  EXPECT_EQ(LotesNuevos()[0], Alta("NULL", "1", "7500", "000112"));
}

TEST_F(ConfirmacionCompra, RevisionesQueDetienenSinEnviarNada) {
  {
    // One title less on a line leaves 1,000 to assign.
    auto p = Abra({}, kTresLineas);
    ASSERT_TRUE(Edite(*p->Denominaciones, 1, C::kTitulos, QStringLiteral("1")));
    lotesAntes = conexion->Lotes().size();
    const auto antes = mensajes.Textos().size();
    p->Menu_ButtonClick(QStringLiteral("confirmar"));
    EXPECT_EQ(MensajesNuevos(antes), std::vector<QString>{QStringLiteral(
                                         "Imposible confirmar operación mientras tenga un saldo por asignar de 1,000.")});
    EXPECT_TRUE(LotesNuevos().empty());
  }
  const struct {
    const char* nombre;
    std::vector<Linea> lineas;
    const char* mensaje;
    int fila;
  } casos[] = {
      {"repetida",
       {{"1", "5000.00", "000240", "ALDEB", "0.00"},
        {"2", "1000.00", "000344", "ALDEB", "0.00"},
        {"3", "1000.00", "000344", "ALDEB", "0.00"}},
       "El cliente [000344] no puede tener dos líneas con la denominación [1,000.] y la custodia [CUSLI-CUSLI]", 1},
  };
  for (const auto& k : casos) {
    auto p = Abra({}, k.lineas);
    const auto antes = mensajes.Textos().size();
    p->Menu_ButtonClick(QStringLiteral("confirmar"));
    EXPECT_EQ(MensajesNuevos(antes), std::vector<QString>{QString::fromUtf8(k.mensaje)}) << k.nombre;
    EXPECT_TRUE(LotesNuevos().empty()) << k.nombre;
    if (k.fila >= 0) {
      EXPECT_EQ(p->Denominaciones->FilaActual(), k.fila) << k.nombre;
      EXPECT_EQ(p->Denominaciones->ColumnaActual(), static_cast<int>(C::kCliente)) << k.nombre;
    }
  }
}

TEST_F(ConfirmacionCompra, InversionistasDeLasCuentasDeControl) {
  const std::string consulta =
      "select isnull(c.num_acc,''),isnull(a.estado,''),isnull(e.nem_emi,'')\r\n"
      "from marbo..CECUENTA c, marbo..CACCIONI a, marbo..CACCIEMI e\r\nwhere c.num_acc*=a.num_acc\r\n"
      "and a.num_acc*=e.num_acc\r\nand c.nem_dep='ALDEB'\r\nand c.nem_suc='ALDEB'\r\nand c.cod_cta+c.cod_sub='000112'\r\n"
      "and e.nem_emi='TESUS'";
  const struct {
    std::vector<std::vector<std::string>> filas;
    const char* mensaje;
  } casos[] = {
      {{}, "Cliente 000112 no registrado, imposible continuar"},
      {{{"", "", ""}}, "Cliente 000112 no está asociado a ningún inversionista, imposible continuar"},
      {{{"A000000350", "I", "TESUS"}},
       "Inversionista A000000350 asignado a cliente 000112 tiene un estado 'I', debe estar ACTIVO para ser asociado a "
       "la operación, imposible continuar"},
      {{{"A000000001", "A", ""}},
       "Inversionista A000000001 asignado a cliente 000112 no está asociado al emisor TESUS, imposible continuar"},
  };
  Cabecera acciones;
  acciones.facial = "3000.00";
  acciones.origen = "AES";
  acciones.fungible = "S";
  acciones.control = "ALDEB";
  // Two lines of the same account: it is asked once; the other depositant's line is not asked.
  const std::vector<Linea> lineas = {{"1", "2000.00", "000112", "ALDEB", "0.00"},
                                     {"1", "500.00", "000112", "DEPAL", "0.00"},
                                     {"1", "500.00", "000240", "ALDEB", "0.00"}};
  for (const auto& k : casos) {
    auto p = Abra(acciones, lineas);
    conexion->EncoleFilas({"", "", ""}, k.filas);
    const auto antes = mensajes.Textos().size();
    p->Menu_ButtonClick(QStringLiteral("confirmar"));
    EXPECT_EQ(LotesNuevos(), std::vector<std::string>{consulta}) << k.mensaje;
    EXPECT_EQ(MensajesNuevos(antes), std::vector<QString>{QString::fromUtf8(k.mensaje)});
  }
  // Both accounts pass: the save starts.
  auto p = Abra(acciones, lineas);
  conexion->EncoleFilas({"", "", ""}, {{"A000000003", "A", "TESUS"}});
  conexion->EncoleFilas({"", "", ""}, {{"A000000002", "A", "TESUS "}});
  p->Menu_ButtonClick(QStringLiteral("confirmar"));
  ASSERT_EQ(LotesNuevos().size(), 3u + 2u);
  EXPECT_EQ(LotesNuevos()[2].rfind(kAlta, 0), 0u);
}

// Offers committing the lines: the linking dialog opens on the buyer's lines and the server's
// proposal; leaving it throws the key's rows away, confirming it untouched goes on to apply.
TEST_F(ConfirmacionCompra, ConOfertasAbreElDialogoDeVinculo) {
  const std::vector<Linea> lineas = {{"1", "5000.00", "000240", "ALDEB", "0.00"},
                                     {"2", "1000.00", "000112", "ALDEB", "2000.00"},
                                     {"1", "1000.00", "000344", "ALDEB", "0.00"}};
  const std::vector<std::string> guardado = {Alta("NULL", "2", "1000", "000112", "2000"),
                                             Alta("9", "1", "5000", "000240"), Alta("9", "1", "1000", "000344"),
                                             Preproceso("9")};
  const struct {
    const char* clave;
    std::vector<std::string> fin;
    bool aplicada;
  } casos[] = {{"salir", Temporales("9"), false}, {"confirmar", {Actualice("9")}, true}};
  for (const auto& k : casos) {
    auto p = Abra({}, lineas);
    p->pOperacion.clear();
    p->show();
    for (int i = 0; i < 3; ++i) Responda({{"0", "9"}});
    Responda({{"1", "", "", "", "", "", ""}, {"1", "000112", "2", "1000.00", "000260001120", "CUSLI", "CUSLI"}});
    if (k.aplicada) Responda({{"0"}});
    std::vector<std::string> distribucion, ventas;
    std::string llave, operacion;
    modales.Guione(QStringLiteral("CIPRASICOV"), [&](QDialog& forma) {
      auto& d = static_cast<CIPRASICOV&>(forma);
      llave = d.pLlave.toStdString();
      operacion = d.txOperacion->text().toStdString();
      for (int f = 0; f < d.Distribucion->CantidadFilas(); ++f) {
        std::string s;
        for (int c : {0, 2, 3, 4, 5, 6, 7, 8, 9}) s += d.Distribucion->Texto(f, c).toStdString() + "|";
        distribucion.push_back(s);
      }
      for (int f = 0; f < d.Ventas->CantidadFilas(); ++f)
        ventas.push_back(d.Ventas->Texto(f, 0).toStdString() + "|" + d.Ventas->Texto(f, 1).toStdString());
      d.Menu_ButtonClick(QString::fromLatin1(k.clave));
      return QDialog::Accepted;
    });
    p->Menu_ButtonClick(QStringLiteral("confirmar"));
    auto lotes = guardado;
    lotes.insert(lotes.end(), k.fin.begin(), k.fin.end());
    EXPECT_EQ(LotesNuevos(), lotes) << k.clave;
    EXPECT_EQ(llave, "9");
    EXPECT_EQ(operacion, "000260001000");
    EXPECT_EQ(distribucion, (std::vector<std::string>{"000112|2|1000|2000|2|2000|0|CUSLI|CUSLI|",
                                                      "000240|1|5000|5000|0|0|5000|CUSLI|CUSLI|",
                                                      "000344|1|1000|1000|0|0|1000|CUSLI|CUSLI|"}))
        << k.clave;
    EXPECT_EQ(ventas, std::vector<std::string>{"000260001120|2000"}) << k.clave;
    EXPECT_EQ(p->OperacionCargada(), !k.aplicada) << k.clave;
    EXPECT_TRUE(mensajes.Textos().empty()) << k.clave;
  }
}

}  // namespace confirmacion_distribucion_test_cpp
