// The distribution of a purchase among the buyer's clients on the scripted connection: the
// load and its refusals, every cell check with its exact message, the totals, the
// denominations editor and the split of a line with sale offers.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>

#include "foundation/Globales.h"
#include "foundation/ObjetoGeneral.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/assignment/CIPRASICOM.h"
#include "intl/assignment/CIUTDIDF.h"
#include "intl/assignment/CIUTDIDT.h"
#include "intl/assignment/FormaDivision.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "testing/ServiciosGuionados.h"
#include "PantallaAsignacion.h"

namespace ciprasicom_test_cpp {

using namespace pantalla_asignacion;

TEST_F(PantallaAsignacion, CargaLaOperacionConSusLineasTotalesYDenominaciones) {
  auto p = Abra({}, kTresLineas);
  const auto& lotes = conexion->Lotes();
  ASSERT_GE(lotes.size(), 3u);
  EXPECT_EQ(lotes[lotes.size() - 3], "exec custodia..sp_EST_valideoperacion '000260001000','ALDEB','ALDEB',1");
  EXPECT_EQ(lotes.back(), "select maximo_regional from custodia..INT_PARAMETRO where llave=0");
  EXPECT_TRUE(p->OperacionCargada());
  EXPECT_EQ(p->Denominaciones->CantidadFilas(), 3);
  EXPECT_EQ(p->Denominaciones->Texto(0, C::kCliente), "000240");
  EXPECT_EQ(p->Denominaciones->Texto(0, C::kClienteAnterior), "000240");
  EXPECT_EQ(p->Denominaciones->Texto(0, C::kOriginal), "1");
  // 8,000 of 10,000 on own lines: the rest counts as passed to others, nothing to assign.
  EXPECT_EQ(Totales(*p), "8000/2000/0");
  ASSERT_EQ(p->Matriz().Cantidad(), 2);
  EXPECT_EQ(p->Matriz().Par(1).cantidad, 3);
  EXPECT_EQ(p->Matriz().Par(1).valor.Texto(), "1000");
  EXPECT_EQ(p->Matriz().Par(2).cantidad, 1);
  EXPECT_EQ(p->txEstado->text(), "Pendiente");
  EXPECT_EQ(p->txTipo->text(), "Normal");
  EXPECT_FALSE(p->txOperacion->isEnabled());
  EXPECT_EQ(p->MaximoRegional().Texto(), "1");
  for (const char* clave : {"confirmar", "agregar", "borrar", "buscar", "dividir", "otra", "consulta_rechazadas"})
    EXPECT_TRUE(Visible(*p, clave)) << clave;
  EXPECT_FALSE(Visible(*p, "denominaciones"));  // an own non-regional purchase of a depositant
  EXPECT_FALSE(Visible(*p, "tercero_rechaza"));
  EXPECT_TRUE(p->Denominaciones->isEnabled());
  EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(PantallaAsignacion, TotalesDeLaCarga) {
  const struct {
    const char* facial;
    std::vector<Linea> lineas;
    const char* totales;
  } casos[] = {
      {"1000000.00", {{"6", "100000.00", "000112", "ALDEB", "0"}}, "600000/400000/0"},
      {"1000000.00", {{"12", "100000.00", "000112", "ALDEB", "0"}}, "1200000/0/-200000"},
      {"0.03", {{"1", "0.01", "000112", "ALDEB", "0"}, {"1", "0.02", "000112", "ALDEB", "0"}}, "0.03/0/0"},
  };
  for (const auto& k : casos) {
    Cabecera c;
    c.facial = k.facial;
    auto p = Abra(c, k.lineas);
    EXPECT_EQ(Totales(*p), k.totales) << k.facial;
  }
}

// Read-only loads: no editing keys and a disabled grid.
TEST_F(PantallaAsignacion, CargasSoloDeConsulta) {
  const struct {
    const char* perfil;
    const char *estado, *tipo, *fuera, *terceros;
    std::vector<QString> mensajes;
    int lineas;
  } casos[] = {
      {"GCONS", "P", " ", "0", "0", {}, 1},
      {"COSUG", "P", " ", "0", "0", {}, 1},
      {"CORRE", "L", " ", "0", "0", {}, 1},
      {"CORRE", "P", "P", "0", "0", {}, 1},
      {"CORRE", "P", " ", "1", "0",
       {"Asignación de operaciones de compra FUERA DE HORARIO, solo podrá visualizar la información"}, 1},
      {"CORRE", "P", " ", "0", "1", {"Operación totalmente asignada a depositantes terceros"}, 0},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.perfil) + k.estado + k.tipo + k.fuera + k.terceros);
    Cabecera c;
    c.estado = k.estado;
    c.tipo = k.tipo;
    c.fuera = k.fuera;
    c.terceros = k.terceros;
    const std::size_t antes = mensajes.Textos().size();
    auto p = Abra(c, {{"2", "1000.00", "000112", "ALDEB", "0"}}, k.perfil);
    EXPECT_EQ(MensajesNuevos(antes), k.mensajes);
    EXPECT_FALSE(p->Denominaciones->isEnabled());
    EXPECT_FALSE(Visible(*p, "agregar"));
    EXPECT_TRUE(Visible(*p, "otra"));
    EXPECT_EQ(p->Denominaciones->CantidadFilas(), k.lineas);
  }
}

TEST_F(PantallaAsignacion, OperacionRechazadaODesconocida) {
  const struct {
    std::vector<std::vector<std::string>> respuesta;
    std::vector<QString> mensajes;
  } casos[] = {
      {{}, {"Operación no registrada", "Operación [000260001000] no existe"}},
      {{{"-1", "502"}}, {"La operación no corresponde al puesto como comprador", "Operación [000260001000] no existe"}},
      {{{"-1", "999"}}, {"Número de error desconocido, error: 999", "Operación [000260001000] no existe"}},
  };
  for (const auto& k : casos) {
    gLineaComandos = QString::fromLatin1(kCorredor);
    conexion->EncoleFilas({"a", "b"}, k.respuesta);
    const std::size_t antes = mensajes.Textos().size();
    CIPRASICOM p;
    p.pOperacion = QStringLiteral("000260001000");
    p.Cargue();
    EXPECT_TRUE(p.Cerrada());
    EXPECT_EQ(MensajesNuevos(antes), k.mensajes);
  }
  // Typed by hand: padded to twelve; zero is no operation and nothing is sent.
  CIPRASICOM p;
  const std::size_t antes = conexion->Lotes().size();
  p.txOperacion->setText(QStringLiteral("0"));
  p.ValideOperacion(false);
  EXPECT_EQ(conexion->Lotes().size(), antes);
  EXPECT_EQ(p.txOperacion->text(), "            ");
  p.txOperacion->setText(QStringLiteral("123"));
  p.ValideOperacion(false);
  // The exchange's boxes start empty: the pair goes as null.
  EXPECT_EQ(conexion->Lotes().back(), "exec custodia..sp_EST_valideoperacion '000000000123',null,null,1");
}

// Titles and denominations: minimum, multiple, the operation's denominations, the sold part,
// and the totals that follow an accepted edit.
TEST_F(PantallaAsignacion, TitulosYDenominacionesDeUnaLinea) {
  const struct {
    const char *minimo, *multiplo, *fungible;
    Linea linea;
    int columna;
    const char* texto;
    const char* mensaje;  // empty: accepted
    const char* queda;    // the cell afterwards
    const char* totales;
  } casos[] = {
      {"5000", "0", "N", {"3", "5000.00", "000112", "ALDEB", "0"}, 1, "1000", "El monto mínimo aceptable para este instrumento es de 5,000.", "5000", "15000/0/-5000"},
      {"0", "1000", "N", {"3", "1000.00", "000112", "ALDEB", "0"}, 1, "500", "El monto asignado debe ser divisible por 1,000.", "1000", "3000/7000/0"},
      {"0", "1000", "N", {"3", "1000.00", "000112", "ALDEB", "0"}, 1, "1000", "", "1000", "3000/7000/0"},
      {"0", "0", "N", {"3", "1000.00", "000112", "ALDEB", "0"}, 1, "2000", "No se permite cambiar los montos de las denominaciones en valores físicos", "1000", "3000/7000/0"},
      {"0", "0", "S", {"1", "3000.00", "000112", "ALDEB", "0"}, 1, "2500", "", "2500", "2500/7000/500"},
      {"0", "0", "N", {"2", "1000.00", "000112", "ALDEB", "0"}, 0, "5", "", "5", "5000/8000/-3000"},
      {"0", "0", "N", {"2", "1000.00", "000000", "DEPAL", "0"}, 0, "5", "", "5", "2000/11000/-3000"},
      {"0", "0", "N", {"4", "1000.00", "000112", "ALDEB", "3000"}, 0, "2", "El monto asignado no puede ser inferior al monto vendido", "4", "4000/6000/0"},
      {"0", "0", "N", {"4", "1000.00", "000112", "ALDEB", "3000"}, 0, "0", "", "0", "0/6000/4000"},
      {"0", "0", "N", {"4", "1000.00", "000112", "ALDEB", "0"}, 0, "dos", "Cantidad de títulos incorrecta", "4", "4000/6000/0"},
      {"0", "0", "N", {"4", "1000.00", "000112", "ALDEB", "0"}, 0, "1.5", "Cantidad de títulos incorrecta", "4", "4000/6000/0"},
      {"0", "0", "S", {"1", "3000.00", "000112", "ALDEB", "0"}, 1, "3,000.x", "Monto incorrecto", "3000", "3000/7000/0"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.linea.titulos) + "x" + k.linea.cantidad + " <- " + k.texto);
    Cabecera c;
    c.minimo = k.minimo;
    c.multiplo = k.multiplo;
    c.fungible = k.fungible;
    auto p = Abra(c, {k.linea});
    const std::size_t antes = mensajes.Textos().size();
    EXPECT_EQ(Edite(*p->Denominaciones, 0, k.columna, QString::fromUtf8(k.texto)), *k.mensaje == 0);
    EXPECT_EQ(MensajesNuevos(antes), *k.mensaje ? std::vector<QString>{QString::fromUtf8(k.mensaje)} : std::vector<QString>{});
    EXPECT_EQ(p->Denominaciones->Texto(0, k.columna), k.queda);
    EXPECT_EQ(Totales(*p), k.totales);
  }
}

// The account is padded and looked up for the buyer; custody and sub-custody must allow values.
TEST_F(PantallaAsignacion, CuentaCustodiaYSubcustodia) {
  auto p = Abra({}, {{"2", "1000.00", "000112", "ALDEB", "0"}});
  const struct {
    int columna;
    const char* texto;
    std::vector<std::vector<std::string>> respuesta;
    const char* sql;
    const char* mensaje;
    const char* queda;
  } casos[] = {
      {C::kCliente, " 12", {{"LOPEZ MORA ANA"}},
       "select des_cta+des_suc from marbo..CECUENTA where nem_dep='ALDEB' and nem_suc='ALDEB' and "
       "cod_cta+cod_sub='000012' and estado in('A','S')", "", "000012"},
      {C::kCliente, "999", {}, nullptr, "Código de cuenta incorrecto", "000012"},
      {C::kCst, "QVD", {}, "select min(sub_cus) from marbo..CECUSTOD where ltrim(rtrim(nem_cus))='QVD'\r\nand ope_sal='N'",
       "Código de custodia incorrecto o no es permitida para asignar valores", "CUSLI"},
      {C::kCst, "RECOM ", {{"RECOM"}}, nullptr, "", "RECOM "},
      {C::kSbc, "GARBO", {{"S"}}, "select ope_sal from marbo..CECUSTOD where ltrim(rtrim(nem_cus))='RECOM'\r\nand "
       "ltrim(rtrim(sub_cus))='GARBO'", "Custodia/sub-custodia no permitida para asignar valores", "RECOM"},
      {C::kSbc, "NADA", {}, nullptr, "Código de sub-custodia incorrecto", "RECOM"},
      {C::kSbc, "RECOM", {{"N"}}, nullptr, "", "RECOM"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.texto);
    conexion->EncoleFilas({"x"}, k.respuesta);
    const std::size_t antes = mensajes.Textos().size();
    lotesAntes = conexion->Lotes().size();
    Edite(*p->Denominaciones, 0, k.columna, QString::fromUtf8(k.texto));
    EXPECT_EQ(MensajesNuevos(antes), *k.mensaje ? std::vector<QString>{QString::fromUtf8(k.mensaje)} : std::vector<QString>{});
    if (k.sql) {
      EXPECT_EQ(LotesNuevos(), std::vector<std::string>{k.sql});
    }
    EXPECT_EQ(p->Denominaciones->Texto(0, k.columna), k.queda);
  }
  EXPECT_EQ(p->Denominaciones->Texto(0, C::kNombre), "LOPEZ MORA ANA");
}

// A line passed to another depositant moves its amount between the totals; one with sale
// offers cannot be passed.
TEST_F(PantallaAsignacion, LineaPasadaAOtroDepositante) {
  auto p = Abra({}, {{"2", "1000.00", "000112", "ALDEB", "0"}, {"3", "1000.00", "000240", "ALDEB", "1000"}});
  EXPECT_EQ(Totales(*p), "5000/5000/0");
  // DEPAL exists (lowest branch DEPAL), is no broker; account 000000 of the buyer is named.
  conexion->EncoleFilas({"s"}, {{"DEPAL"}});
  conexion->EncoleFilas({"nom_dep", "nom_suc"}, {{"DEPOSITARIA DEL ALTIPLANO S.A.", "OFICINA PRINCIPAL"}});
  conexion->EncoleFilas({"tip_dep"}, {{"DEP"}});
  conexion->EncoleFilas({"n"}, {{"CUENTA PROPIA"}});
  EXPECT_TRUE(Edite(*p->Denominaciones, 0, C::kDepositante, "depal"));
  EXPECT_EQ(p->Denominaciones->Texto(0, C::kDepositante), "DEPAL");
  EXPECT_EQ(p->Denominaciones->Texto(0, C::kSucursal), "DEPAL");
  EXPECT_EQ(p->Denominaciones->Texto(0, C::kCliente), "000000");
  EXPECT_EQ(p->Denominaciones->Texto(0, C::kNombre), "CUENTA PROPIA");
  EXPECT_EQ(Totales(*p), "3000/7000/0");
  // The line with offers stays.
  conexion->EncoleFilas({"s"}, {{"DEPAL"}});
  conexion->EncoleFilas({"nom_dep", "nom_suc"}, {{"DEPOSITARIA DEL ALTIPLANO S.A.", "OFICINA PRINCIPAL"}});
  conexion->EncoleFilas({"tip_dep"}, {{"DEP"}});
  const std::size_t antes = mensajes.Textos().size();
  EXPECT_FALSE(Edite(*p->Denominaciones, 1, C::kDepositante, "DEPAL"));
  EXPECT_EQ(MensajesNuevos(antes), std::vector<QString>{"No se puede asignar a terceros mientras tenga ofertas de "
                                                        "venta pendientes, trate dividiendo la línea"});
  EXPECT_EQ(p->Denominaciones->Texto(1, C::kDepositante), "ALDEB");
  EXPECT_EQ(p->Denominaciones->Texto(1, C::kSucursal), "ALDEB");
  // Another broker is refused; back to the own key moves the amount back.
  conexion->EncoleFilas({"s"}, {{"BOREA"}});
  conexion->EncoleFilas({"nom_dep", "nom_suc"}, {{"BOREALIS", "OFICINA"}});
  conexion->EncoleFilas({"tip_dep"}, {{"PTO"}});
  EXPECT_FALSE(Edite(*p->Denominaciones, 0, C::kDepositante, "BOREA"));
  EXPECT_EQ(mensajes.Textos().back(), "Depositante digitado no es válido, no puede asignar a otro puesto de bolsa");
  EXPECT_EQ(p->Denominaciones->Texto(0, C::kSucursal), "DEPAL");
  conexion->EncoleFilas({"s"}, {{"ALDEB"}});
  conexion->EncoleFilas({"nom_dep", "nom_suc"}, {{"ALDEBARAN", "OFICINA"}});
  conexion->EncoleFilas({"n"}, {{"CUENTA PROPIA"}});
  EXPECT_TRUE(Edite(*p->Denominaciones, 0, C::kDepositante, "ALDEB"));
  EXPECT_EQ(Totales(*p), "5000/5000/0");
}

// Lines with sale offers stay; the others go, also when selected together.
TEST_F(PantallaAsignacion, BorradoDeLineas) {
  auto p = Abra({}, {{"2", "1000.00", "000112", "ALDEB", "0"},
                     {"3", "1000.00", "000240", "ALDEB", "1000"},
                     {"1", "1000.00", "000344", "ALDEB", "0"}});
  p->Denominaciones->SeleccioneFilas(0, 2);
  p->Menu->Boton("borrar")->trigger();
  EXPECT_EQ(mensajes.Textos(),
            std::vector<QString>{"Esta denominación no puede ser eliminada mientras tenga ofertas de venta asignadas"});
  ASSERT_EQ(p->Denominaciones->CantidadFilas(), 1);
  EXPECT_EQ(p->Denominaciones->Texto(0, C::kCliente), "000240");
  EXPECT_EQ(Totales(*p), "3000/4000/3000");
  // A new line starts on the buyer's own account, with the free custody.
  p->Denominaciones->FijeFilaActual(-1);
  p->Menu->Boton("agregar")->trigger();
  ASSERT_EQ(p->Denominaciones->CantidadFilas(), 2);
  EXPECT_EQ(p->Denominaciones->Texto(1, C::kTitulos), "1");
  EXPECT_EQ(p->Denominaciones->Texto(1, C::kCliente), "000000");
  EXPECT_EQ(p->Denominaciones->Texto(1, C::kCst), "CUSLI");
  EXPECT_EQ(p->Denominaciones->Texto(1, C::kDepositante), "ALDEB");
}

// The editor starts from the matrix and the face value left to the own lines; its rows must add
// up before they become the new matrix.
TEST_F(PantallaAsignacion, EditorDeDenominaciones) {
  Cabecera c;
  c.origen = "REG";
  c.multiplo = "1000";
  auto p = Abra(c, {{"2", "1000.00", "000112", "ALDEB", "0"}, {"4", "1000.00", "000000", "DEPAL", "0"},
                    {"4", "1000.00", "000240", "ALDEB", "0"}});
  ASSERT_TRUE(Visible(*p, "denominaciones"));
  p->Menu->Boton("denominaciones")->trigger();
  EXPECT_FALSE(p->ModoDistribucion());
  const auto caja = [](const plataforma::CajaMascara* c) { return c->Texto().toStdString(); };
  EXPECT_EQ(caja(p->txFacialD) + "/" + caja(p->txDistribuido) + "/" + caja(p->txSaldoD), "10000/10000/0");
  EXPECT_FALSE(Visible(*p, "buscar"));
  ASSERT_EQ(p->DenominacionesE->CantidadFilas(), 1);
  EXPECT_EQ(p->DenominacionesE->Texto(0, 0), "10");
  EXPECT_FALSE(Edite(*p->DenominacionesE, 0, 1, "1500"));
  EXPECT_EQ(mensajes.Textos().back(), "El monto del valor debe ser divisible por 1,000.");
  EXPECT_TRUE(Edite(*p->DenominacionesE, 0, 0, "4"));
  EXPECT_EQ(caja(p->txDistribuido) + "/" + caja(p->txSaldoD), "4000/6000");
  p->Menu->Boton("confirmar")->trigger();
  EXPECT_EQ(mensajes.Textos().back(), "Suma de denominaciones no coincide con el total de la operación");
  EXPECT_FALSE(p->ModoDistribucion());
  // (4, 1,000), (1, 5,000), (1, 1,000) and an empty row: (5, 1,000), (1, 5,000).
  p->Menu->Boton("agregar")->trigger();
  EXPECT_TRUE(Edite(*p->DenominacionesE, 1, 0, "1"));
  EXPECT_TRUE(Edite(*p->DenominacionesE, 1, 1, "5000"));
  p->Menu->Boton("agregar")->trigger();
  EXPECT_TRUE(Edite(*p->DenominacionesE, 2, 0, "1"));
  EXPECT_TRUE(Edite(*p->DenominacionesE, 2, 1, "1000"));
  p->Menu->Boton("agregar")->trigger();
  ASSERT_EQ(p->DenominacionesE->CantidadFilas(), 4);
  EXPECT_EQ(caja(p->txSaldoD), "0");
  conexion->EncoleFilas({"nemo_per"}, {{"CORRE"}});
  p->Menu->Boton("confirmar")->trigger();
  EXPECT_TRUE(p->ModoDistribucion());
  ASSERT_EQ(p->Matriz().Cantidad(), 2);
  EXPECT_EQ(p->Matriz().Par(1).cantidad, 5);
  EXPECT_EQ(p->Matriz().Par(1).valor.Texto(), "1000");
  EXPECT_EQ(p->Matriz().Par(2).cantidad, 1);
  EXPECT_EQ(p->Matriz().Par(2).valor.Texto(), "5000");
  EXPECT_TRUE(Visible(*p, "buscar"));
  EXPECT_TRUE(p->Denominaciones->isEnabled());
}

// The split dialog answers the new part; the line is divided, the new part above it, and no
// total changes.
TEST_F(PantallaAsignacion, DivisionDeUnaLineaConOfertas) {
  const struct {
    const char* fungible;
    Linea linea;
    const char* dialogo;
    const char *nuevo, *vendido;
    const char* arriba;  // titles, denomination, total, sold of the new line
    const char* abajo;
  } casos[] = {
      {"N", {"10", "1000.00", "000112", "ALDEB", "4000"}, "CIUTDIDT", "3", "2", "3,1000,3000,2000", "7,1000,7000,2000"},
      {"S", {"1", "10000.00", "000112", "ALDEB", "4000"}, "CIUTDIDF", "3000", "1000", "1,3000,3000,1000",
       "1,7000,7000,3000"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.dialogo);
    Cabecera c;
    c.fungible = k.fungible;
    auto p = Abra(c, {k.linea});
    const std::string totales = Totales(*p);
    std::int32_t total = 0, vendido = 0;
    modales.Guione(k.dialogo, [&](QDialog& d) {
      auto& f = static_cast<FormaDivision&>(d);
      total = f.pCantTotal;
      vendido = f.pCantVendido;
      EXPECT_TRUE(Edite(*f.Denominaciones, 1, 1, k.nuevo));
      EXPECT_TRUE(Edite(*f.Denominaciones, 1, 2, k.vendido));
      f.Toolbar1_ButtonClick("aplicar");
      return QDialog::Accepted;
    });
    p->Denominaciones->FijeFilaActual(0, 0);
    p->Menu->Boton("dividir")->trigger();
    ASSERT_EQ(p->Denominaciones->CantidadFilas(), 2);
    const auto linea = [&](int f) {
      QStringList s;
      for (int col : {C::kTitulos, C::kCantidad, C::kTotal, C::kVendido}) s << p->Denominaciones->Texto(f, col);
      return s.join(",").toStdString();
    };
    EXPECT_EQ(linea(0), k.arriba);
    EXPECT_EQ(linea(1), k.abajo);
    EXPECT_EQ(Totales(*p), totales);
    EXPECT_EQ(total, std::string(k.fungible) == "S" ? 10000 : 10);
    EXPECT_EQ(vendido, std::string(k.fungible) == "S" ? 4000 : 4);
  }
  // Without offers, nothing opens.
  auto p = Abra({}, {{"2", "1000.00", "000112", "ALDEB", "0"}});
  p->Menu->Boton("dividir")->trigger();
  EXPECT_EQ(mensajes.Textos().back(), "Debe escoger una denominación con oferta de venta para dividir");
  p->Denominaciones->FijeFilaActual(0, 0);
  p->Menu->Boton("dividir")->trigger();
  EXPECT_EQ(mensajes.Textos().back(), "La denominación escogida para dividir NO tiene oferta de venta");
}

// "otra" closes a screen opened for one operation, and asks before clearing one opened empty.
TEST_F(PantallaAsignacion, OtraOperacion) {
  auto p = Abra({}, {{"2", "1000.00", "000112", "ALDEB", "0"}});
  p->show();
  p->Menu->Boton("otra")->trigger();
  EXPECT_FALSE(p->isVisible());
  auto q = Abra({}, {{"2", "1000.00", "000112", "ALDEB", "0"}});
  q->pOperacion.clear();
  mensajes.Responda(plataforma::vbNo);
  q->Menu->Boton("otra")->trigger();
  EXPECT_EQ(mensajes.Textos().back(), "Abandonará edición de la operación [000260001000], ¿desea continuar?");
  EXPECT_TRUE(q->OperacionCargada());
  mensajes.Responda(plataforma::vbYes);
  q->Menu->Boton("otra")->trigger();
  EXPECT_FALSE(q->OperacionCargada());
  EXPECT_EQ(q->Denominaciones->CantidadFilas(), 0);
  EXPECT_TRUE(q->txOperacion->isEnabled());
  EXPECT_EQ(q->txDepositante->text(), "ALDEB");
  EXPECT_FALSE(Visible(*q, "agregar"));
  EXPECT_TRUE(Visible(*q, "consulta_rechazadas"));
}

// The dialogs start from the line's size and committed part; leaving without applying answers
// nothing, and a typed text that is no whole number is refused.
TEST_F(PantallaAsignacion, DialogosDeDivision) {
  const struct {
    bool titulos;
    const char* texto;
    const char* mensaje;
  } casos[] = {{true, "tres", "Cantidad de títulos incorrecta"}, {false, "2.5", "Monto incorrecto"}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.texto);
    ObjetoGeneral nuevo, vendido;
    nuevo.Text = vendido.Text = "0";
    std::unique_ptr<FormaDivision> d;
    if (k.titulos) {
      auto t = std::make_unique<CIUTDIDT>();
      t->pMonto = *ModUtil::LeaNumero("1000");
      d = std::move(t);
    } else {
      d = std::make_unique<CIUTDIDF>();
    }
    d->pCantTotal = 10;
    d->pCantVendido = 4;
    d->pNuevo = &nuevo;
    d->pVendido = &vendido;
    modales.Guione(d->objectName(), [&](QDialog&) {
      EXPECT_EQ(d->Denominaciones->Texto(0, 0), "Total denominación");
      EXPECT_EQ(d->Denominaciones->Texto(2, 3), "6");
      EXPECT_EQ(d->Denominaciones->FilaActual(), 1);
      EXPECT_FALSE(Edite(*d->Denominaciones, 1, 1, k.texto));
      EXPECT_EQ(mensajes.Textos().back(), QString::fromUtf8(k.mensaje));
      EXPECT_TRUE(Edite(*d->Denominaciones, 1, 1, "3"));
      d->Toolbar1_ButtonClick("salir");
      return QDialog::Rejected;
    });
    d->Muestre();
    EXPECT_EQ(nuevo.Text, "0");
    EXPECT_EQ(vendido.Text, "0");
    if (auto* t = dynamic_cast<CIUTDIDT*>(d.get())) {
      EXPECT_EQ(t->txMonto->text(), "1,000.00");
    }
  }
}

}  // namespace ciprasicom_test_cpp
