// The sender's detail screens and the titles assignment on the scripted connection.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>

#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/transfers/CIMADETR.h"
#include "intl/transfers/CIMADTRE.h"
#include "intl/transfers/CIPRTDAT.h"
#include "platform/ui/BarraEstado.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"
#include "testing/Geometria.h"
#include "testing/ServiciosGuionados.h"

namespace detalles_test_cpp {

struct Detalles : ::testing::Test {
  void SetUp() override {
    gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -eALDEB -iPUEST");
    gSiglaEmpresa = QStringLiteral("KTL");
  }
  void EncoleEncabezado(const char* estado = "I") {
    conexion->EncoleFilas({"dep_ent", "suc_ent", "dep_rec", "suc_rec", "fecha", "estado"},
                          {{"ALDEB", "ALDEB", "BOREA", "BOREA", "07/12/2026", estado}});
  }
  std::vector<std::string> Desde(std::size_t n) const {
    const auto& l = conexion->Lotes();
    return {l.begin() + static_cast<long>(n), l.end()};
  }
  std::vector<QString> TextosDesde(std::size_t n) const {
    const auto t = mensajes.Textos();
    return {t.begin() + static_cast<long>(n), t.end()};
  }
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }
  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
};

const std::string kEncabezado4 =
    "select dep_ent, suc_ent, dep_rec, suc_rec, convert(char(10),fecha_inclusion,103), estado\r\n"
    "from custodia..INT_TRASPASO_DIRECTO\r\nwhere traspaso=4";

// Bound to its transfer, the screen lists that transfer's operations at once.
TEST_F(Detalles, OperacionesDelTraspasoLigado) {
  EncoleEncabezado();
  CIMADETR p(4);
  EXPECT_EQ(Desde(0),
            (std::vector<std::string>{
                kEncabezado4,
                "select t.traspaso,convert(char(10),t.fecha_inclusion,3),d.operacion,d.cod_cta+d.cod_sub,\r\n"
                "d.cod_custodio,num_cuenta,cod_emi,facial,d.nem_emi,d.nem_ins,d.cod_cta,d.cod_sub from "
                "custodia..INT_TRASPASO_DIRECTO t,custodia..INT_DETALLE_TRASPASO_INT d,\r\ncustodia..INT_CUSTODIO u, "
                "marbo..CECUENTA c where t.traspaso=d.traspaso and d.cod_custodio=u.cod_custodio and\r\n"
                "t.dep_ent=c.nem_dep and t.suc_ent=c.nem_suc and d.cod_cta=c.cod_cta and d.cod_sub=c.cod_sub and "
                "t.traspaso=4 and convert(char(8),t.fecha_inclusion,112)='20261207' and lower(t.dep_ent)='aldeb' and "
                "lower(t.suc_ent)='aldeb' and lower(t.dep_rec)='borea' and lower(t.suc_rec)='borea' and "
                "lower(t.estado)='i'\r\norder by t.traspaso,d.operacion,d.cod_cta,d.cod_sub"}));
  EXPECT_EQ(p.coEstado->currentIndex(), 0);
  EXPECT_TRUE(mensajes.Textos().empty());
}

// Operation and title numbers: 12 characters, zeros on the left, a zero as blanks; the client
// code splits into account and sub-account padded to six.
TEST_F(Detalles, NumerosYCliente) {
  EncoleEncabezado();
  CIMADTRE p(4);
  p.BarraMenu->Boton(QStringLiteral("agregar"))->trigger();
  const struct {
    const char* texto;
    const char* numero;
  } numeros[] = {{"345", "000000000345"}, {"0", "            "}, {"", "            "}, {"7", "000000000007"}};
  for (const auto& k : numeros) {
    for (QLineEdit* caja : {p.txOperacion, p.txTitulo}) {
      caja->setText(QString::fromLatin1(k.texto));
      Salga(caja);
      EXPECT_EQ(caja->text(), k.numero) << k.texto;
    }
  }
  const struct {
    const char* texto;
    const char* cta;
    const char* sub;
  } clientes[] = {{"12", "000", "012"}, {"1234567", "123", "456"}, {"0", "000", "000"}, {"abc", "000", "abc"}};
  for (const auto& k : clientes) {
    p.txCliente->setText(QString::fromLatin1(k.texto));
    EXPECT_EQ(p.txCod_cta->text(), k.cta) << k.texto;
    EXPECT_EQ(p.txCod_sub->text(), k.sub) << k.texto;
  }
}

// The operations screen's own save checks: one issue per transfer; for shares one client,
// compared as the rows keep it (padded).
TEST_F(Detalles, RevisionesAntesDeGrabar) {
  const struct {
    const char* nombre;
    bool otraEmision;
    const char* origen;
    bool otroCliente;
    std::vector<QString> mensajes;
    bool graba;
  } casos[] = {
      {"otra emisión", true, "AES", false, {"Solo es permitido realizar traspasos para una misma emisión"}, false},
      {"acciones de otro cliente", false, "AES", true,
       {"Para acciones solo es permitido realizar traslados de un cliente a la vez"}, false},
      {"fondos de otro cliente", false, "FCE", true, {}, true},
      {"acciones del mismo cliente", false, "AES", false, {}, true},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    EncoleEncabezado();
    CIMADETR p(4);
    p.BarraMenu->Boton(QStringLiteral("agregar"))->trigger();
    p.txNem_emi->setText("ALIMS");
    p.txNem_ins->setText("ACOM");
    p.txCod_emi->setText("ALIMS");
    p.txCliente->setText("112");
    const std::size_t lotes = conexion->Lotes().size(), cajas = mensajes.Cajas().size();
    if (k.otraEmision) {
      conexion->EncoleFilas({"operacion"}, {{"202600001102"}});
    } else {
      conexion->Encole({});
    }
    if (!k.otraEmision) conexion->EncoleFilas({"origen"}, {{k.origen}});
    if (!k.otraEmision && std::string(k.origen) == "AES") {
      if (k.otroCliente) {
        conexion->EncoleFilas({"operacion"}, {{"202600001101"}});
      } else {
        conexion->Encole({});
      }
    }
    if (k.graba) conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Registro incluido"}});
    p.BarraMenu->Boton(QStringLiteral("grabar"))->trigger();
    const auto lotesNuevos = Desde(lotes);
    ASSERT_FALSE(lotesNuevos.empty());
    EXPECT_EQ(lotesNuevos[0],
              "select operacion from custodia..INT_DETALLE_TRASPASO_INT where traspaso=4 and (nem_emi!='ALIMS' or "
              "nem_ins!='ACOM' or cod_emi!='ALIMS')");
    if (!k.otraEmision && std::string(k.origen) == "AES") {
      EXPECT_EQ(lotesNuevos[2], "select operacion from custodia..INT_DETALLE_TRASPASO_INT where traspaso=4 and "
                                "cod_cta+cod_sub!='000112'");
    }
    EXPECT_EQ(TextosDesde(cajas), k.mensajes);
    EXPECT_EQ(lotesNuevos.back().rfind("execute custodia..sp_alta_INT_DETALLE_TRASPASO_I", 0) == 0, k.graba);
    EXPECT_EQ(p.Pantalla.modo, k.graba ? "X" : "I");
  }
}

const std::vector<std::string> kColumnasTitulos = {"titulo", "cliente", "disponible", "escogido", "pertenece"};

struct Asignacion : Detalles {
  // The assignment of transfer 5 in `estado`, with operation 15's titles loaded.
  std::unique_ptr<CIPRTDAT> Abra(const char* estado, std::vector<std::vector<std::string>> titulos) {
    auto a = std::make_unique<CIPRTDAT>();
    a->pTraspaso = 5;
    conexion->EncoleFilas({"dep_ent", "suc_ent", "estado"}, {{"ALDEB", "ALDEB", estado}});
    a->Cargue();
    conexion->EncoleFilas(kColumnasTitulos, std::move(titulos));
    a->txOperacion->setText("15");
    Salga(a->txOperacion);
    return a;
  }
  static bool Protegida(CIPRTDAT& a, int fila, int columna) {
    bool impedir = false;
    emit a.Titulos->AntesDeEditar(fila, columna, impedir);
    return impedir;
  }
  static bool Acepta(CIPRTDAT& a, int fila, int columna, const char* valor) {
    return a.Titulos->Modelo().setData(a.Titulos->Modelo().index(fila, columna), QString::fromLatin1(valor),
                                       Qt::EditRole);
  }
  static void Pulse(CIPRTDAT& a, const char* clave) { a.Menu->Boton(QString::fromLatin1(clave))->trigger(); }
};

TEST_F(Asignacion, CargaDeLaOperacion) {
  auto a = Abra("I", {{"TD0000000001", "000112", "50000.00", "50000.00", "1"},
                      {"TD0000000002", "000112", "40000.00", "20000.00", "1"}});
  EXPECT_EQ(conexion->Lotes()[0], "select dep_ent, suc_ent, estado from custodia..INT_TRASPASO_DIRECTO\r\nwhere traspaso=5");
  EXPECT_EQ(conexion->Lotes()[1],
            "execute custodia..sp_INT_TitulosTraspasados\r\n @traspaso=5\r\n,@operacion='000000000015'");
  EXPECT_EQ(a->windowTitle(), "Asignación de títulos al traspaso directo número 5");
  EXPECT_EQ(a->txOperacion->text(), "000000000015");
  EXPECT_FALSE(a->txOperacion->isEnabled());
  EXPECT_EQ(a->Titulos->Texto(0, CIPRTDAT::kMarca), "1");
  EXPECT_EQ(a->Titulos->Texto(1, CIPRTDAT::kMarca), "0");
  // An empty box looks nothing up; an operation without titles says so and stays open.
  Pulse(*a, "otra");
  Salga(a->txOperacion);
  EXPECT_EQ(conexion->Lotes().size(), 2u);
  a->txOperacion->setText("16");
  Salga(a->txOperacion);
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"Operación no está registrada"});
  EXPECT_TRUE(a->txOperacion->isEnabled());
}

// Only an included transfer's mark and unmarked amounts are edited; more than the balance is
// refused, the whole balance marks the title, unmarking empties the amount.
TEST_F(Asignacion, EdicionDeMarcasYMontos) {
  auto a = Abra("I", {{"TD0000000001", "000112", "50000.00", "50000.00", "1"},
                      {"TD0000000002", "000112", "40000.00", "20000.00", "1"}});
  EXPECT_FALSE(Protegida(*a, 0, CIPRTDAT::kMarca));
  EXPECT_TRUE(Protegida(*a, 0, CIPRTDAT::kEscogido));
  EXPECT_FALSE(Protegida(*a, 1, CIPRTDAT::kEscogido));
  EXPECT_TRUE(Protegida(*a, 1, CIPRTDAT::kMonto));
  EXPECT_FALSE(Acepta(*a, 1, CIPRTDAT::kEscogido, "40000.01"));
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, "Monto escogido es mayor al saldo disponible en el título");
  EXPECT_EQ(mensajes.Cajas()[0].titulo, "No se acepta");
  EXPECT_EQ(a->Titulos->Texto(1, CIPRTDAT::kEscogido), "20000.00");
  EXPECT_TRUE(Acepta(*a, 1, CIPRTDAT::kEscogido, "40000"));
  EXPECT_EQ(a->Titulos->Texto(1, CIPRTDAT::kMarca), "1");
  a->Titulos->Modelo().setData(a->Titulos->Modelo().index(0, CIPRTDAT::kMarca), Qt::Unchecked, Qt::CheckStateRole);
  EXPECT_EQ(a->Titulos->Texto(0, CIPRTDAT::kEscogido), "0");
  auto cerrado = Abra("C", {{"TD0000000001", "000112", "50000.00", "0.00", "0"}});
  EXPECT_TRUE(Protegida(*cerrado, 0, CIPRTDAT::kMarca));
  EXPECT_FALSE(cerrado->Titulos->Modelo().setData(cerrado->Titulos->Modelo().index(0, CIPRTDAT::kMarca), Qt::Checked,
                                                  Qt::CheckStateRole));
  Pulse(*cerrado, "todos");
  EXPECT_EQ(cerrado->Titulos->Texto(0, CIPRTDAT::kEscogido), "50000.00");
}

// Each title by its mark and amount; the first failure stops the rest, and a second confirmation
// changes what was added and does not remove again what was removed.
TEST_F(Asignacion, ConfirmacionTituloATitulo) {
  auto a = Abra("I", {{"TD0000000001", "000112", "50000.00", "0.00", "1"},
                      {"TD0000000002", "000112", "40000.00", "20000.00", "1"},
                      {"TD0000000003", "000240", "25000.00", "5000.00", "0"},
                      {"TD0000000004", "000240", "25000.00", "0.00", "0"}});
  const std::size_t antes = conexion->Lotes().size();
  conexion->EncoleFilas({"r", "m"}, {{"0", "ok"}});                  // removal of 1
  conexion->EncoleMensaje(50000, 16, "El valor facial a traspasar es mayor al saldo disponible");  // change of 2
  Pulse(*a, "confirmar");
  auto lotes = Desde(antes);
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_EQ(lotes[0],
            "execute custodia..sp_baja_INT_DETALLE_TRA_REG\r\n @traspaso=5\r\n,@cod_cta='000'\r\n,@cod_sub='112'"
            "\r\n,@operacion='000000000015'\r\n,@titulo='TD0000000001'\r\n,@facial=0.00\r\n,@datos_antes=null"
            "\r\n,@sistema='VORTA'\r\n,@cod_pro='CIMATRDI'\r\n,@datos_despues='E,INT_DETALLE_TRASPASO_REG,5,"
            "000000000015,TD0000000001,000,112,0.00'\r\n,@usuario='CORREDOR'\r\n,@nem_emp='KTL'");
  EXPECT_EQ(lotes[1].substr(0, lotes[1].find("\r\n,@sistema")),
            "execute custodia..sp_cambio_INT_DETALLE_TRA_REG\r\n @traspaso=5\r\n,@cod_cta='000'\r\n,@cod_sub='112'"
            "\r\n,@operacion='000000000015'\r\n,@titulo='TD0000000002'\r\n,@facial=20000.00\r\n"
            ",@datos_antes='MA,INT_DETALLE_TRASPASO_REG,5,000000000015,TD0000000002,000,112,20000.00'");
  EXPECT_EQ(a->BarraEstado->TextoPanel(1), "No se pudo modificar el título número TD0000000002");
  EXPECT_EQ(mensajes.Textos().back(), "No se pudo modificar el título número TD0000000002");
  EXPECT_EQ(a->Titulos->CantidadFilas(), 4);

  conexion->EncoleFilas({"r", "m"}, {{"0", "ok"}});  // change of 2
  conexion->EncoleFilas({"r", "m"}, {{"0", "ok"}});  // addition of 3
  Pulse(*a, "confirmar");
  lotes = Desde(antes + 2);
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_EQ(lotes[0].rfind("execute custodia..sp_cambio_INT_DETALLE_TRA_REG\r\n @traspaso=5", 0), 0u);
  EXPECT_NE(lotes[1].find(",@titulo='TD0000000003'\r\n,@facial=5000.00\r\n,@datos_antes=null"), std::string::npos);
  EXPECT_EQ(lotes[1].rfind("execute custodia..sp_alta_INT_DETALLE_TRA_REG", 0), 0u);
  EXPECT_EQ(a->Titulos->CantidadFilas(), 0);
  EXPECT_TRUE(a->txOperacion->isEnabled());
  EXPECT_FALSE(a->Menu->Boton(QStringLiteral("confirmar"))->isVisible());
}

TEST_F(Asignacion, TraspasoNoRegistrado) {
  CIPRTDAT a;
  a.pTraspaso = 99;
  a.Cargue();
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"Traspaso 99 no está registrado"});
  EXPECT_FALSE(a.txOperacion->isEnabled());
  for (const char* clave : {"otra", "todos", "ninguno"}) EXPECT_FALSE(a.Menu->Boton(clave)->isVisible()) << clave;
}

// Each clickable label stands beside its own box, and a click at its middle reaches it (nothing
// is drawn over it); the face value to transfer is a masked amount box on both sender screens.
// The boxes stand in the frames that name them.
TEST_F(Detalles, EtiquetasJuntoASusCajas) {
  EncoleEncabezado();
  CIMADETR p(4);
  pruebas::Disponga(p);
  const std::pair<QWidget*, QLineEdit*> pares[] = {{p.etOperacion, p.txOperacion},
                                                   {p.etCod_custodio, p.txCod_custodio},
                                                   {p.etCod_cuenta, p.txCod_cuenta},
                                                   {p.etEmision, p.txNem_emi},
                                                   {p.etCliente, p.txCliente}};
  for (const auto& [etiqueta, caja] : pares) {
    SCOPED_TRACE(etiqueta->objectName().toStdString());
    EXPECT_TRUE(pruebas::AlLado(etiqueta, caja));
    EXPECT_EQ(p.childAt(pruebas::EnVentana(etiqueta).center()), etiqueta);
    for (const auto& [otra, _] : pares)
      if (otra != etiqueta) EXPECT_FALSE(pruebas::SeSolapan(etiqueta, otra)) << otra->objectName().toStdString();
  }
  EXPECT_NE(qobject_cast<plataforma::CajaMascara*>(p.txFacial), nullptr);
  // The transfer's sides stand in their own frames within the transfer's; the operation in its own.
  const auto marco = [](const QWidget* w) { return static_cast<QGroupBox*>(w->parentWidget())->title(); };
  EXPECT_EQ(marco(p.txDep_ent), "Traspasa");
  EXPECT_EQ(marco(p.txSuc_ent), "Traspasa");
  EXPECT_EQ(marco(p.txDep_rec), "Recibe");
  EXPECT_EQ(marco(p.txSuc_rec), "Recibe");
  EXPECT_EQ(marco(p.txDep_ent->parentWidget()), "Datos del traspaso");
  EXPECT_EQ(marco(p.txTraspaso), "Datos del traspaso");
  EXPECT_EQ(marco(p.txOperacion), "Datos de la operación a traspasar");
  EncoleEncabezado();
  CIMADTRE titulos(4);
  EXPECT_NE(qobject_cast<plataforma::CajaMascara*>(titulos.txFacial), nullptr);
}

}  // namespace detalles_test_cpp
