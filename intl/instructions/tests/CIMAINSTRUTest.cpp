#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QFocusEvent>
#include <QTest>

#include "foundation/Globales.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/ObjetoGeneral.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "intl/instructions/CIPRASIICO.h"
#include "intl/instructions/CIPRASIIVE.h"
#include "intl/instructions/CIPRASTI.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Listas.h"
#include "platform/ui/Mensajes.h"
#include "shell/GeUsuMan.h"
#include "shell/GlobalesConsola.h"
#include "testing/ServiciosGuionados.h"

namespace cimainstru_test_cpp {

struct Usuario {
  const char* linea;
  const char* perfil;
};

const Usuario kCorredor{"-uCORREDOR -tALDEB -eALDEB -iDEPOS", "CORRE"};
const Usuario kSupervisor{"-uSUPERVIS -tSUREG -eSUREG -iREGUL", "COSUG"};
const Usuario kOperador{"-uOPERADOR -tKTL -eKTL -iBOLSA", "OPERA"};

struct PantallaInstrucciones : ::testing::Test {
  // The screen as `u` opens it: currencies, depositants, custodians, then the profile.
  std::unique_ptr<CIMAINSTRU> Abra(const Usuario& u) {
    gLineaComandos = QString::fromLatin1(u.linea);
    conexion->EncoleFilas({"m"}, {{"01 - COLONES"}, {"02 - DOLARES"}, {"03 - EUROS"}});
    conexion->EncoleFilas({"d"}, {{"ALDEB ALDEB - ALDEBARAN VALORES"}, {"BOREA BOREA - BOREALIS CORREDORES"}});
    conexion->EncoleFilas({"c"}, {{"1 - CLEARSTREAM BANKING S.A."}, {"2 - CUSTODIA GLOBAL NUEVA YORK"}});
    conexion->EncoleFilas({"nemo_per"}, {{u.perfil}});
    auto p = std::make_unique<CIMAINSTRU>();
    lotesAntes = conexion->Lotes().size();
    return p;
  }
  // A toolbar key; the settlement is not running; `respuestas` queues what the key reads next.
  void Tecla(CIMAINSTRU& p, const char* clave, const std::function<void()>& respuestas = {}) {
    conexion->EncoleFilas({"estado"}, {{"0"}});
    if (respuestas) respuestas();
    p.BarraMenu_ButtonClick(QString::fromLatin1(clave));
  }
  std::vector<std::string> LotesNuevos() {
    const auto& l = conexion->Lotes();
    std::vector<std::string> v(l.begin() + static_cast<long>(lotesAntes), l.end());
    lotesAntes = l.size();
    return v;
  }
  void Muestre(CIMAINSTRU& p) {
    p.show();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  std::size_t lotesAntes = 0;
};

QStringList Visibles(const CIMAINSTRU& p) {
  QStringList v;
  for (int i = 1; i <= p.BarraMenu->CantidadBotones(); ++i)
    if (p.BarraMenu->Boton(i)->isVisible()) v << p.BarraMenu->ClaveBoton(i);
  return v;
}

// The profile and the company type decide the keys; only the exchange may pick a depositant.
TEST_F(PantallaInstrucciones, DerechosAlCargar) {
  const QStringList todas = {"agregar", "grabar",    "buscar", "vernover", "modificar", "imprimir",
                             "anular",  "autorizar", "enviar", "cerrar",   "importar",  "salir"};
  const struct {
    Usuario u;
    QStringList sin;
    bool eligeDepositante;
  } casos[] = {
      {{"-uCONSULTA -tKTL -eKTL -iBOLSA", "GCONS"},
       {"agregar", "grabar", "modificar", "anular", "autorizar", "enviar", "cerrar", "importar"}, true},
      {kSupervisor, {"agregar", "grabar", "modificar", "anular", "autorizar", "enviar", "cerrar", "importar"}, false},
      {{"-uCONTADOR -tALDEB -eALDEB -iDEPOS", "CONTA"},
       {"agregar", "grabar", "modificar", "anular", "autorizar", "enviar", "cerrar", "importar"}, false},
      {{"-uDIRECTOR -tKTL -eKTL -iBOLSA", "CEDIR"}, {"agregar", "autorizar", "grabar"}, true},
      {{"-uINTERNAC -tKTL -eKTL -iBOLSA", "CEINT"}, {"enviar", "cerrar"}, true},
      {kOperador, {}, true},
      {kCorredor, {"enviar", "cerrar"}, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.u.linea);
    auto p = Abra(k.u);
    QStringList esperadas = todas;
    for (const QString& s : k.sin) esperadas.removeAll(s);
    EXPECT_EQ(Visibles(*p), esperadas);
    EXPECT_EQ(p->DepositanteFijo, !k.eligeDepositante && QString(k.u.linea).indexOf("BOLSA") < 0);
    Tecla(*p, "buscar");
    EXPECT_EQ(p->coDepositante->isEnabled(),
              k.eligeDepositante || (p->CAMPOS.modo == "B" && QString(k.u.linea).contains("REGUL")));
  }
}

const std::string kParte =
    "select i.instruccion,convert(char(10),i.fecha,103),i.cod_custodio,i.cod_instruccion,%M,i.estado,en.tiquete\r\n"
    " from %T\r\n where %C";

std::string Parte(const std::string& monto, const std::string& tablas, const std::string& condicion) {
  std::string s = kParte;
  s.replace(s.find("%M"), 2, monto);
  s.replace(s.find("%T"), 2, tablas);
  s.replace(s.find("%C"), 2, condicion);
  return s;
}

std::string Busqueda(const std::string& propias, const std::string& comunes, bool asteriscos) {
  const std::string en = asteriscos ? "i.cod_custodio*=en.cod_custodio and i.instr_custodio*=en.instr_custodio"
                                    : "i.cod_custodio=en.cod_custodio and i.instr_custodio=en.instr_custodio";
  const auto valores = [&](const char* l, const char* tabla) {
    std::string c = std::string(propias);
    for (std::size_t k; (k = c.find("X.")) != std::string::npos;) c.replace(k, 2, std::string(l) + ".");
    return Parte("v.facial",
                 std::string("custodia..INT_INSTRUCCION i, custodia..INT_TRANS_VALORES v, custodia..") + tabla + " " +
                     l + ", marbo..CEMISION e, custodia..INT_INSTRUCCION_ENVIADA en",
                 comunes + c + "i.instruccion=" + l + ".instruccion and i.instruccion=v.instruccion and " + l +
                     ".cod_emi=e.cod_emi and " + l + ".nem_emi=e.nem_emi and " + l + ".nem_ins=e.nem_ins and " + en);
  };
  std::string e = propias;
  for (std::size_t k; (k = e.find("X.")) != std::string::npos;) e.replace(k, 2, "e.");
  return Parte("i.valor_negociado",
               "custodia..INT_INSTRUCCION i, custodia..INT_TRANS_EFECTIVO e, custodia..INT_INSTRUCCION_ENVIADA en",
               comunes + e + "i.instruccion=e.instruccion and " + en) +
         "\r\n union all (\r\n" + valores("n", "INT_INTERNAS_VENTAS") + ")\r\n union all (\r\n" +
         valores("c", "INT_INTERNAS_COMPRAS") + ")\r\norder by 1";
}

// A broker's search holds to the own depositant and branch in every part; a ticket turns the
// sent-instruction joins into plain ones for that search only.
TEST_F(PantallaInstrucciones, BusquedaEnTresPartes) {
  auto p = Abra(kCorredor);
  const std::string propias = "lower(X.nem_dep)='aldeb' and lower(X.nem_suc)='aldeb' and ";
  Tecla(*p, "buscar");
  EXPECT_EQ(p->txNem_dep->text(), "ALDEB");
  LotesNuevos();
  const std::vector<std::string> columnas = {"instruccion", "fecha", "cod_custodio", "cod_instruccion", "monto",
                                             "estado", "tiquete"};
  Tecla(*p, "buscar", [&] { conexion->EncoleFilas(columnas, {{"9", "14/12/2026", "1", "41", "12500.00", "I", ""}}); });
  auto lotes = LotesNuevos();
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_EQ(lotes[1], Busqueda(propias, "", true));
  Tecla(*p, "buscar");
  p->txTiquete->setText("TK00045008");
  LotesNuevos();
  Tecla(*p, "buscar",
        [&] { conexion->EncoleFilas(columnas, {{"8", "01/12/2026", "1", "10", "2500.00", "C", "TK00045008"}}); });
  lotes = LotesNuevos();
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_EQ(lotes[1], Busqueda(propias + "lower(en.tiquete)='tk00045008' and ", "", false));
  // The next search has its outer joins again.
  Tecla(*p, "buscar");
  LotesNuevos();
  Tecla(*p, "buscar");
  EXPECT_EQ(LotesNuevos().back(), Busqueda(propias, "", true));
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"No hay registros que cumplan el criterio de búsqueda"});
}

const std::string kTipo41 = "select tipo from custodia..INT_TIPO_INSTRUCCION  where cod_custodio=1 and cod_instruccion='41'";
const std::string kContraparte = "select 1 from custodia..INT_CONTRAPARTE where contraparte='CPT0012345'";
const std::string kEmision =
    "select me.est_emi\r\nfrom marbo..CEMISION e, estandar..MEMISION me\r\nwhere e.cod_emi=me.serie\r\n"
    "and e.nem_emi=me.nemo_emi\r\nand e.nem_ins=me.nemo_ins\r\nand e.cod_emi='T270318'\r\nand e.nem_emi='TESUS'\r\n"
    "and e.nem_ins='tbill'\r\nand lower(e.nem_ins)=e.nem_ins";

std::string Detalle(const char* cuenta, const char* sub, const char* monto, const char* llave) {
  return std::string("execute custodia..sp_INT_AgregaDetalleCompra\r\n @cuenta='") + cuenta + "'\r\n,@subcuenta='" +
         sub + "'\r\n,@monto=" + monto + "\r\n,@llave=" + llave;
}

ModUtil::NumeroDecimal D(const char* t) { return ModUtil::LeaNumero(QString::fromLatin1(t)).value(); }

struct Compra : PantallaInstrucciones {
  // A purchase a broker has typed, whole and right, in insert mode.
  std::unique_ptr<CIMAINSTRU> Prepare(const char* codigo = "41") {
    auto p = Abra(kCorredor);
    p->CAMPOS.modo = "I";
    plataforma::ElijaIndice(p->coCod_custodio, 0);
    plataforma::AgregueItem(p->coCod_instruccion, QString::fromLatin1(codigo).leftJustified(5) + " - COMPRA");
    plataforma::ElijaIndice(p->coCod_instruccion, 0);
    p->txFecha_est_cierre->setText("21/12/2026");
    p->COM.Contraparte->setText("CPT0012345");
    p->COM.Cod_emi->setText("T270318");
    p->COM.Nem_emi->setText("TESUS");
    p->COM.Nem_ins->setText("tbill");
    p->COM.Facial->FijeTexto("12500.30");
    p->COM.Valor_negociado->FijeTexto("12475");
    p->COM.Precio->FijeTexto("99.8");
    p->COM.Fecha_negociacion->setText("11/12/2026");
    p->Clientes = {{"000112", D("12500.10"), {}}, {"000240", D("0.20"), {}}};
    return p;
  }
  void Tipo(const char* tipo) { conexion->EncoleFilas({"tipo"}, {{tipo}}); }
  void Uno() { conexion->EncoleFilas({"c"}, {{"1"}}); }
  void EstadoEmision(const char* e) { conexion->EncoleFilas({"est_emi"}, {{e}}); }
  void Llave(const char* k) { conexion->EncoleFilas({"llave"}, {{k}}); }
};

// The checks of a purchase run in order; the first failure is the message, nothing after it is
// sent. The distribution is summed exactly: 12500.10 + 0.20 make 12500.30.
TEST_F(Compra, ChequeosEnOrdenYDistribucion) {
  using Guion = std::function<void(Compra&, CIMAINSTRU&)>;
  const struct {
    const char* caso;
    Guion prepare;
    const char* mensaje;
    std::vector<std::string> lotes;
  } casos[] = {
      {"modificar lo autorizado",
       [](Compra&, CIMAINSTRU& p) {
         p.CAMPOS.modo = "M";
         p.txEstado->setText("A");
       },
       "No puede modificar una instrucción que no esté en estado 'Incluída'", {}},
      {"cierre", [](Compra&, CIMAINSTRU& p) { p.txFecha_est_cierre->setText("31/02/2026"); },
       "Fecha de cierre de instrucción incorrecta", {}},
      {"custodio escrito", [](Compra&, CIMAINSTRU& p) { p.coCod_custodio->setEditText("1 or 1=1"); },
       "Código de custodio incorrecto", {}},
      {"sin tipo", [](Compra&, CIMAINSTRU&) {}, "Código de instrucción incorrecto", {kTipo41}},
      {"contraparte", [](Compra& t, CIMAINSTRU&) { t.Tipo("T41"); }, "Código de contraparte incorrecto",
       {kTipo41, kContraparte}},
      {"emisión",
       [](Compra& t, CIMAINSTRU&) {
         t.Tipo("T41");
         t.Uno();
       },
       "Código de emisión incorrecto", {kTipo41, kContraparte, kEmision}},
      {"borrada",
       [](Compra& t, CIMAINSTRU&) {
         t.Tipo("T41");
         t.Uno();
         t.EstadoEmision("B");
       },
       "Emisión borrada, no puede utilizarse", {kTipo41, kContraparte, kEmision}},
      {"vencida",
       [](Compra& t, CIMAINSTRU&) {
         t.Tipo("T41");
         t.Uno();
         t.EstadoEmision("V");
       },
       "Emisión vencida, no puede utilizarse", {kTipo41, kContraparte, kEmision}},
      {"nominal",
       [](Compra& t, CIMAINSTRU& p) {
         t.Tipo("T41");
         t.Uno();
         t.EstadoEmision("A");
         p.COM.Facial->FijeTexto("0.00");
       },
       "Valor nominal incorrecto", {kTipo41, kContraparte, kEmision}},
      {"negociado",
       [](Compra& t, CIMAINSTRU& p) {
         t.Tipo("T41");
         t.Uno();
         t.EstadoEmision("A");
         p.COM.Valor_negociado->FijeTexto("0");
       },
       "Valor negociado incorrecto", {kTipo41, kContraparte, kEmision}},
      {"precio",
       [](Compra& t, CIMAINSTRU& p) {
         t.Tipo("T41");
         t.Uno();
         t.EstadoEmision("A");
         p.COM.Precio->FijeTexto("0");
       },
       "Precio incorrecto", {kTipo41, kContraparte, kEmision}},
      {"fecha de negociación",
       [](Compra& t, CIMAINSTRU& p) {
         t.Tipo("T41");
         t.Uno();
         t.EstadoEmision("A");
         p.COM.Fecha_negociacion->setText("32/12/2026");
       },
       "Fecha de negociación incorrecta", {kTipo41, kContraparte, kEmision}},
      {"un centavo menos",
       [](Compra& t, CIMAINSTRU& p) {
         t.Tipo("T41");
         t.Uno();
         t.EstadoEmision("A");
         p.Clientes[1].Monto = D("0.19");
       },
       "Suma de los montos asignados a los clientes no coincide con el facial de la compra",
       {kTipo41, kContraparte, kEmision}},
      {"sin clientes",
       [](Compra& t, CIMAINSTRU& p) {
         t.Tipo("T41");
         t.Uno();
         t.EstadoEmision("A");
         p.Clientes.clear();
       },
       "Deberá definir los clientes para esta compra antes de grabar la información", {kTipo41, kContraparte, kEmision}},
      {"el servidor no da la llave",
       [](Compra& t, CIMAINSTRU&) {
         t.Tipo("T41");
         t.Uno();
         t.EstadoEmision("I");
         t.Llave("77");
       },
       "Imposible incorporar la distribución entre clientes en la instrucción de compra",
       {kTipo41, kContraparte, kEmision, Detalle("000", "112", "12500.1", "null"), Detalle("000", "240", "0.2", "77")}},
      {"bien",
       [](Compra& t, CIMAINSTRU&) {
         t.Tipo("T41");
         t.Uno();
         t.EstadoEmision("A");
         t.Llave("77");
         t.Llave("77");
       },
       "", {kTipo41, kContraparte, kEmision, Detalle("000", "112", "12500.1", "null"), Detalle("000", "240", "0.2", "77")}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    auto p = Prepare();
    k.prepare(*this, *p);
    p->manValidarCampos(p->CAMPOS.modo);
    EXPECT_EQ(p->CAMPOS.Mensaje_error, QString::fromUtf8(k.mensaje));
    EXPECT_EQ(p->CAMPOS.Hay_error, *k.mensaje != 0);
    EXPECT_EQ(LotesNuevos(), k.lotes);
    if (!*k.mensaje) {
      EXPECT_EQ(p->txInstruccion->text(), "77");  // the new instruction takes the key
    }
  }
}

// A free-of-payment purchase needs neither price nor negotiated value; a change writes its
// detail under the instruction's own number; the face value goes to the balance check as a
// plain number.
TEST_F(Compra, LibreDePagoCambioYSaldo) {
  auto p = Prepare("4F");
  p->COM.Valor_negociado->FijeTexto("0");
  p->COM.Precio->FijeTexto("0");
  p->CAMPOS.modo = "M";
  p->txEstado->setText("I");
  p->txInstruccion->setText("9");
  p->Clientes = {{"000112", D("12500.30"), {}}};
  Tipo("T4F");
  Uno();
  EstadoEmision("A");
  Llave("9");
  p->manValidarCampos("M");
  EXPECT_EQ(p->CAMPOS.Mensaje_error, "");
  EXPECT_EQ(LotesNuevos().back(), Detalle("000", "112", "12500.3", "9"));
  // The balance: one line each, the face value plain, never as shown ("12,500.30").
  p->COM.Isin->setText("USTESU016290");
  conexion->EncoleFilas({"estado"}, {{"0"}});
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"1", "El valor nominal excede el saldo disponible de la emisión (5.00)"}});
  p->BarraMenu_ButtonClick("grabar");
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{
                               "execute custodia..sp_obtiene_estado_liquidacion",
                               "execute custodia..pa_INTER_ValidaSaldoEmision \r\n'T270318'\r\n,'TESUS'\r\n,'tbill'"
                               "\r\n,'USTESU016290'\r\n,12500.3"}));
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"El valor nominal excede el saldo disponible de la emisión (5.00)"});
}

// A save the server refuses leaves no working detail behind; a save it accepts fills the grid
// with the answer's row and reads the instruction back by its number.
TEST_F(Compra, GrabarRefrescaLaCuadriculaOBorraElDetalle) {
  for (const bool acepta : {false, true}) {
    SCOPED_TRACE(acepta);
    auto p = Prepare();
    p->CAMPOS.modo = "I";
    Tecla(*p, "grabar", [&] {
      conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", ""}});
      Tipo("T41");
      Uno();
      EstadoEmision("A");
      Llave("31");
      Llave("31");
      if (!acepta) return conexion->EncoleMensaje(50000, 16, "rechazada");
      conexion->EncoleFilas({"resultado", "mensaje", "instruccion", "fecha", "cod_custodio", "cod_instruccion",
                             "monto", "estado", "tiquete"},
                            {{"0", "Instrucción 12 incluida", "12", "14/12/2026", "1", "41", "12500.30", "I", ""}});
      conexion->EncoleFilas({"instruccion", "cod_custodio", "cod_instruccion", "estado", "facial", "nem_ins"},
                            {{"12", "1", "41", "I", "12500.30", "tbill"}});
    });
    const auto lotes = LotesNuevos();
    ASSERT_GE(lotes.size(), 8u);
    EXPECT_EQ(lotes[7].rfind("execute custodia..sp_alta_INT_INSTRUCCION \r\n@comentario='',\r\n@nem_dep='ALDEB',\r\n"
                             "@nem_suc='ALDEB',\r\n@instruccion=31,", 0),
              0u)
        << lotes[7];
    EXPECT_NE(lotes[7].find("\r\n@facial=12500.3,"), std::string::npos) << lotes[7];
    EXPECT_NE(lotes[7].find("\r\n@incluido='CORREDOR',"), std::string::npos) << lotes[7];
    if (!acepta) {
      EXPECT_EQ(lotes.back(), "delete custodia..INT_DETALLE_COMPRAS_TMP where llave=31");
      continue;
    }
    const auto textos = mensajes.Textos();
    EXPECT_NE(std::find(textos.begin(), textos.end(), "Instrucción 12 incluida"), textos.end());
    EXPECT_EQ(p->txNem_ins->text(), "tbill");
    EXPECT_EQ(lotes[8], "execute sp_INT_obtencion_INSTRUCCION @instruccion=12");
    ASSERT_EQ(p->Instrucciones->CantidadFilas(), 1);
    EXPECT_EQ(p->Instrucciones->Texto(0, 0), "12");
  }
}

// Leaving a refused amount sends the focus back; the face value, which had just got it, skips
// its check once. After a type change an empty counterparty is left for the next field.
TEST_F(PantallaInstrucciones, BanderasDeUnSoloUsoConElFocoReal) {
  auto p = Abra(kCorredor);
  Muestre(*p);
  p->CAMPOS.modo = "I";
  p->TipoInstruccion = "41";
  p->HabiliteCamposTipo("41");
  p->SeleccioneFicha(1);
  auto& c = p->COM;
  c.Valor_negociado->setFocus(Qt::OtherFocusReason);
  c.Valor_negociado->FijeTexto("0.00");
  c.Facial->FijeTexto("0.00");
  c.Facial->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"Monto incorrecto"});
  EXPECT_EQ(QApplication::focusWidget(), c.Valor_negociado);
  c.Valor_negociado->FijeTexto("100");
  c.Facial->setFocus(Qt::TabFocusReason);
  c.Precio->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"Monto incorrecto", "Monto incorrecto"}));
  EXPECT_EQ(QApplication::focusWidget(), c.Facial);
  c.Facial->FijeTexto("1");

  const struct {
    const char* tipo;
    bool tipoRecien;
    QWidget* destino;
  } casos[] = {{"41", true, c.Valor_negociado}, {"4F", true, c.Isin}, {"41", false, c.Contraparte}};
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.tipo) + (k.tipoRecien ? " recién" : ""));
    p->TipoInstruccion = k.tipo;
    p->HabiliteCamposTipo(k.tipo);
    c.Contraparte->clear();
    c.Contraparte->setFocus(Qt::OtherFocusReason);
    p->Ocupado[0] = k.tipoRecien;
    p->Instrucciones->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), k.destino);
    EXPECT_EQ(mensajes.Textos().size(), 2u);
  }
  EXPECT_TRUE(LotesNuevos().empty());
}

// The two account boxes of a withdrawal make a pair: exactly one ticked after any click.
TEST_F(PantallaInstrucciones, CuentaLocalOInternacional) {
  auto p = Abra(kCorredor);
  p->CAMPOS.modo = "I";
  p->HabiliteCamposTipo("90");
  p->veLocal->setEnabled(true);
  p->veInternacional->setEnabled(true);
  p->veLocal->setChecked(true);
  p->txCod_pai->setText("US");
  for (QCheckBox* b : {p->veLocal, p->veLocal, p->veInternacional, p->veInternacional, p->veLocal}) {
    b->click();
    EXPECT_NE(p->veLocal->isChecked(), p->veInternacional->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(p->txNem_ban->isEnabled(), p->veLocal->isChecked());
    EXPECT_EQ(p->txCod_pai->isEnabled(), p->veInternacional->isChecked());
  }
  EXPECT_TRUE(p->veInternacional->isChecked());
  EXPECT_EQ(p->txCod_pai->text(), "");  // emptied when the local box was ticked
}

// The accounts of the custodian are the depositant's own or, without them, the ones of nobody;
// the codes the exchange only may use are left out for others; the code chosen stays chosen.
TEST_F(PantallaInstrucciones, CuentasYCodigosDelCustodio) {
  for (const Usuario& u : {kCorredor, kOperador}) {
    SCOPED_TRACE(u.linea);
    auto p = Abra(u);
    p->txCod_custodio->setText("1");
    p->txNem_dep->setText("O'NEI");
    conexion->EncoleFilas({"c"}, {{"71235 - CLIENTES ALDEBARAN"}});
    p->LleneCuentasCustodio();
    plataforma::AgregueItem(p->coCod_instruccion, "4F    - COMPRA LIBRE DE PAGO");
    plataforma::ElijaIndice(p->coCod_instruccion, 0);
    conexion->EncoleFilas({"c"}, {{"41    - COMPRA"}, {"4F    - COMPRA LIBRE DE PAGO"}, {"4F1   - COMPRA EN EL DIA"}});
    p->LleneCodigosInstruccion();
    const bool bolsa = QString::fromLatin1(u.linea).contains("BOLSA");
    EXPECT_EQ(LotesNuevos(),
              (std::vector<std::string>{
                  "select num_cuenta + ' - ' + nom_cuenta\r\n from custodia..INT_CUENTA_CUSTODIO\r\n where cod_custodio=1"
                  "\r\n and estado = 1 \r\n and depositante = 'O''NEI'\r\n union select num_cuenta + ' - ' + nom_cuenta"
                  "\r\n from custodia..INT_CUENTA_CUSTODIO\r\n where cod_custodio=1\r\n and estado = 1 \r\n"
                  " and depositante is null \r\n and not exists(select 1\r\n from custodia..INT_CUENTA_CUSTODIO\r\n"
                  " where cod_custodio=1\r\n and estado = 1 \r\n and depositante = 'O''NEI')\r\n order by 1",
                  std::string("select cod_instruccion+' - '+descripcion\r\nfrom custodia..INT_TIPO_INSTRUCCION\r\n"
                              "where cod_custodio=1") +
                      (bolsa ? "" : " and cod_instruccion not in ('1C','1D','1F','1R','31')")}));
    EXPECT_EQ(p->coNum_cuenta->currentText(), "71235 - CLIENTES ALDEBARAN");
    EXPECT_EQ(p->coCod_instruccion->currentText(), "4F    - COMPRA LIBRE DE PAGO");
  }
}

// A custodian typed as anything but a whole number is refused on leaving and never sent.
TEST_F(PantallaInstrucciones, CustodioEscritoSeRechaza) {
  auto p = Abra(kOperador);
  Muestre(*p);
  p->CAMPOS.modo = "I";
  p->coCod_custodio->setEnabled(true);
  p->coCod_custodio->setFocus(Qt::OtherFocusReason);
  const struct {
    const char* escrito;
    bool acepta;
  } casos[] = {{"1;drop table x", false}, {"9", false}, {"2", true}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.escrito);
    plataforma::ElijaIndice(p->coCod_custodio, -1);
    p->coCod_custodio->setEditText(k.escrito);
    if (k.acepta) conexion->EncoleFilas({"c"}, {{"NY55000 - CUENTA GENERAL DE CLIENTES"}});
    p->Instrucciones->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), k.acepta ? static_cast<QWidget*>(p->Instrucciones) : p->coCod_custodio);
    EXPECT_EQ(p->txCod_custodio->text(), k.acepta ? "2" : "");
    const auto lotes = LotesNuevos();
    EXPECT_EQ(lotes.size(), k.acepta ? 1u : 0u);  // then the accounts of custodian 2
  }
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"Código de custodio incorrecto", "Código de custodio incorrecto"}));
}

// An account or deposit currency left empty (its list opened and closed, the focus passing
// through) says nothing; a code typed that names no item is refused as before.
TEST_F(PantallaInstrucciones, CuentaYMonedaVaciasNoSeRevisanAlSalir) {
  auto p = Abra(kOperador);
  Muestre(*p);
  p->CAMPOS.modo = "I";
  for (QComboBox* combo : {p->coNum_cuenta, p->coINGCod_mon}) {
    SCOPED_TRACE(combo->objectName().toStdString());
    combo->setEnabled(true);
    plataforma::ElijaIndice(combo, -1);
    combo->setEditText(QString());
    const std::size_t antes = mensajes.Textos().size();
    combo->setFocus(Qt::OtherFocusReason);
    p->Instrucciones->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(p->Instrucciones));
    EXPECT_EQ(mensajes.Textos().size(), antes);
    combo->setFocus(Qt::OtherFocusReason);
    combo->setEditText(QStringLiteral("ZZ"));
    p->Instrucciones->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(combo));  // refused: the focus stays
    combo->setEditText(QString());
    p->Instrucciones->setFocus(Qt::TabFocusReason);
  }
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"Número de cuenta incorrecto", "Código de moneda incorrecto"}));
  EXPECT_TRUE(LotesNuevos().empty());
}

// Several issues for an ISIN go to the list in fixed columns; one fills the boxes at once.
TEST_F(PantallaInstrucciones, EmisionesPorIsin) {
  auto p = Abra(kCorredor);
  p->CAMPOS.modo = "I";
  const std::vector<std::string> columnas = {"nem_emi", "nem_ins", "cod_emi", "nom_ins", "mon_ins", "num_isi", "des_mon"};
  const std::vector<std::string> t1 = {"TESUS", "tbill", "T270318", "LETRA DEL TESORO", "02", "USTESU016290", "DOLARES"};
  const std::vector<std::string> t2 = {"TESUS", "tbill", "T270617", "LETRA DEL TESORO DE LOS ESTADOS UNIDOS DE AMERICA",
                                       "02", "USTESU016662", "DOLARES ESTADOUNIDENSES"};
  p->COM.Isin->setText("USTESU");
  conexion->EncoleFilas(columnas, {t1, t2});
  // Leaving the box: its validated leave runs the search.
  QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(p->COM.Isin, &sale);
  EXPECT_EQ(LotesNuevos(),
            std::vector<std::string>{
                "select e.nem_emi,e.nem_ins,e.cod_emi,i.nom_ins,i.mon_ins,e.num_isi,m.des_mon from marbo..CEMISION e, "
                "marbo..CEINSTRU i, marbo..CEMONEDA m, estandar..MEMISION me\r\n where e.est_emi='I'\r\n"
                " and e.nem_ins=i.nem_ins\r\n and i.mon_ins=m.cod_mon\r\n and e.nem_emi=me.nemo_emi\r\n"
                " and e.nem_ins=me.nemo_ins\r\n and e.cod_emi=me.serie\r\n and me.est_emi in ('I','A')\r\n"
                " and lower(e.nem_ins)=e.nem_ins\r\n and e.num_isi like '%USTESU%'"});
  ASSERT_EQ(p->COM.Emisiones->count(), 2);
  EXPECT_EQ(p->COM.Emisiones->itemText(1),
            "TESUS tbill T270617      LETRA DEL TESORO DE LOS ESTADOS UNIDOS D 02 USTESU016662 DOLARES ESTADOU");
  EXPECT_EQ(p->COM.Emisiones->itemText(1).size(), 97);
  EXPECT_TRUE(p->COM.Emisiones->isEnabled());
  p->COM.Isin->setText("016290");
  conexion->EncoleFilas(columnas, {t1});
  QApplication::sendEvent(p->COM.Isin, &sale);
  EXPECT_EQ(p->COM.Isin->text(), "USTESU016290");
  EXPECT_EQ(p->COM.Nem_emi->text(), "TESUS");
  EXPECT_EQ(p->COM.Nem_ins->text(), "tbill");
  EXPECT_EQ(p->COM.Cod_emi->text(), "T270318   ");  // the list line's series, as long as its column
  EXPECT_EQ(p->COM.Cod_mon->text(), "02");
  EXPECT_EQ(p->COM.Cod_monCombo->currentText(), "02 - DOLARES");
  EXPECT_EQ(p->txNem_ins->text(), "tbill");  // the record's holder follows
  EXPECT_EQ(p->COM.Nom_ins->text(), QStringLiteral("LETRA DEL TESORO").leftJustified(40));
  EXPECT_EQ(p->COM.Nom_ins->cursorPosition(), 0);  // the name's start is in view, not its blanks
}

// Amounts typed with thousands separators reach the record's holders as plain numbers.
TEST_F(PantallaInstrucciones, MontosConSeparadoresEnLosPortadores) {
  auto p = Abra(kCorredor);
  p->CAMPOS.modo = "I";
  for (CIMAINSTRU::Ficha* f : {&p->COM, &p->VEN}) {
    const std::pair<plataforma::CajaMascara*, QLineEdit*> montos[] = {
        {f->Facial, p->txFacial}, {f->Precio, p->txPrecio}, {f->Valor_negociado, p->txValor_negociado}};
    for (const auto& [visible, portador] : montos) {
      visible->setText("1,000");
      EXPECT_EQ(portador->text(), "1000") << visible->objectName().toStdString();
      visible->FijeTexto("1,234,567.891");
      EXPECT_EQ(portador->text(), "1234567.891") << visible->objectName().toStdString();
    }
  }
}

// A withdrawal goes to exactly one existing account; the beneficiary's code is an int, sent
// whole; an exchange needs its kind.
TEST_F(PantallaInstrucciones, RetiroYCambio) {
  const std::string cuentaInt =
      "where cod_pai='US'\r\nand cod_banco='ATLB'\r\nand localizacion='33'\r\nand branch_code='XXX'\r\n"
      "and num_cuenta='3600130078'";
  const std::string local =
      "select 1 from custodia..INT_CUENTA_CORR_LOC\r\nwhere nem_dep='ALDEB'\r\nand nem_suc='ALDEB'\r\n"
      "and nem_ban='BCNAL'\r\nand num_cuenta_local='100-01'";
  const struct {
    const char *caso, *banco, *cuenta, *pais, *beneficiario;
    int filas;  // rows the account checks find, in order
    const char* mensaje;
    std::vector<std::string> lotes;
  } casos[] = {
      {"cuenta sin banco", "", "100-01", "", "", 0, "Para usar una cuenta local debe especificar el código de banco", {}},
      {"local inexistente", "BCNAL", "100-01", "", "", 0,
       "Código de cuenta corriente (o código de banco) local incorrecto", {local}},
      {"las dos", "BCNAL", "100-01", "US", "", 1,
       "Debe especificar SOLO UNA cuenta corriente (local o internacional) para el depósito de los valores", {local}},
      {"local", "BCNAL", "100-01", "", "", 1, "", {local}},
      {"ninguna", "", "", "", "", 0, "La cuenta internacional escrita no está registrada",
       {"select 1 from custodia..INT_CUENTA_CORR_INT\r\nwhere cod_pai=null\r\nand cod_banco=null\r\n"
        "and localizacion=null\r\nand branch_code=null\r\nand num_cuenta=null"}},
      {"beneficiario grande", "", "", "US", "40001", 2, "",
       {"select 1 from custodia..INT_CUENTA_CORR_INT\r\n" + cuentaInt,
        "select 1 from custodia..INT_BENEFICIARIO\r\n" + cuentaInt + "\r\nand cod_beneficiario=40001"}},
      {"beneficiario ajeno", "", "", "US", "3", 1,
       "El beneficiario no está asociado a la cuenta internacional o no está registrado",
       {"select 1 from custodia..INT_CUENTA_CORR_INT\r\n" + cuentaInt,
        "select 1 from custodia..INT_BENEFICIARIO\r\n" + cuentaInt + "\r\nand cod_beneficiario=3"}},
      {"beneficiario escrito", "", "", "US", "1 or 1=1", 1,
       "El beneficiario no está asociado a la cuenta internacional o no está registrado",
       {"select 1 from custodia..INT_CUENTA_CORR_INT\r\n" + cuentaInt}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    auto p = Abra(kCorredor);
    p->CAMPOS.modo = "I";
    plataforma::ElijaIndice(p->coCod_custodio, 0);
    plataforma::AgregueItem(p->coCod_instruccion, "90    - RETIRO");
    plataforma::ElijaIndice(p->coCod_instruccion, 0);
    plataforma::ElijaIndice(p->coRETCod_mon, 1);
    p->txFecha_est_cierre->setText("21/12/2026");
    p->txRETValor_negociado->FijeTexto("1,500.00");
    p->txNem_ban->setText(k.banco);
    p->txNum_cuenta_local->setText(k.cuenta);
    p->txCod_pai->setText(k.pais);
    if (*k.pais) {
      p->txCod_banco->setText("ATLB");
      p->txLocalizacion->setText("33");
      p->txBranch_code->setText("XXX");
      p->txNum_cuenta_internacional->setText("3600130078");
    }
    p->txCod_beneficiario->setText(k.beneficiario);
    conexion->EncoleFilas({"tipo"}, {{"T90"}});
    conexion->EncoleFilas({"c"}, {{"1"}});  // the currency exists
    for (int i = 0; i < k.filas; ++i) conexion->EncoleFilas({"c"}, {{"1"}});
    p->manValidarCampos("I");
    EXPECT_EQ(p->CAMPOS.Mensaje_error, QString::fromUtf8(k.mensaje));
    auto lotes = LotesNuevos();
    ASSERT_GE(lotes.size(), 2u);
    EXPECT_EQ(lotes[1], "select 1 from marbo..CEMONEDA where cod_mon='02'");
    EXPECT_EQ(std::vector<std::string>(lotes.begin() + 2, lotes.end()), k.lotes);
  }
  // An exchange without its kind would be stored as neither purchase nor sale.
  auto p = Abra(kCorredor);
  p->CAMPOS.modo = "I";
  plataforma::ElijaIndice(p->coCod_custodio, 0);
  p->txFecha_est_cierre->setText("21/12/2026");
  conexion->EncoleFilas({"tipo"}, {{"T9E"}});
  p->manValidarCampos("I");
  EXPECT_EQ(p->CAMPOS.Mensaje_error, "Debe indicar el tipo de transacción (compra o venta) del cambio de divisas");
  conexion->EncoleFilas({"tipo"}, {{"T9E"}});
  plataforma::ElijaIndice(p->coTipo_tran, 1);
  p->manValidarCampos("I");
  EXPECT_EQ(p->CAMPOS.Mensaje_error, "");
  EXPECT_EQ(p->txTipo_tran->text(), "V");
  EXPECT_EQ(p->txCod_beneficiario->text(), "");
}

// A clickable label opens its list in insert or modify mode only; the chosen code is then named.
TEST_F(PantallaInstrucciones, LaEtiquetaAbreLaListaYNombraLoEscogido) {
  pruebas::EjecutorModalGuionado modales;
  auto p = Abra(kCorredor);
  modales.Guione("CICDCONTRA", [&p](QDialog&) {
    p->COM.Contraparte->setText("CPT0012345");
    return 1;
  });
  QTest::mouseClick(p->COM.etContraparte, Qt::LeftButton);
  EXPECT_TRUE(modales.Mostradas().empty());  // browsing: nothing opens
  p->CAMPOS.modo = "I";
  conexion->EncoleFilas({"nombre"}, {{"BANCO DE INVERSION ATLANTICO"}});
  QTest::mouseClick(p->COM.etContraparte, Qt::LeftButton);
  EXPECT_EQ(modales.Mostradas(), std::vector<QString>{"CICDCONTRA"});
  EXPECT_EQ(p->COM.NombreContraparte->text(), "BANCO DE INVERSION ATLANTICO");
  EXPECT_EQ(LotesNuevos().back(), "select nombre from custodia..INT_CONTRAPARTE where contraparte='CPT0012345'");
  EXPECT_EQ(p->txContraparte->text(), "CPT0012345");
}

struct Ciclo : PantallaInstrucciones {
  // The grid's rows as a search left them, all selected.
  void Llene(CIMAINSTRU& p, const std::vector<std::pair<const char*, const char*>>& filas) {
    for (const auto& [n, estado] : filas)
      p.Instrucciones->AgregueFila(QStringList{n, "14/12/2026", "1", "41", "100.00", estado, "TK1"});
    p.Instrucciones->SeleccioneFilas(0, p.Instrucciones->CantidadFilas() - 1);
  }
  void Estado(const char* e) { conexion->EncoleFilas({"estado"}, {{e}}); }
  void Nada() { conexion->EncoleFilas({"x"}, {}); }
  // The record and the ten reads of its display (accounts, codes, their repeats, the kind twice,
  // the issue and the clients).
  void Registro(const char* n, const char* estado) {
    conexion->EncoleFilas({"instruccion", "cod_custodio", "cod_instruccion", "estado"}, {{n, "1", "41", estado}});
    for (int i = 0; i < 2; ++i) {
      conexion->EncoleFilas({"c"}, {{"71235 - CUENTA PRINCIPAL"}});
      conexion->EncoleFilas({"c"}, {{"41    - COMPRA"}});
    }
    conexion->EncoleFilas({"tipo"}, {{"41"}});
    if (std::string(estado) == "E") conexion->EncoleFilas({"tiquete"}, {{"TK1"}});  // sent: its ticket
    conexion->EncoleFilas({"tipo"}, {{"41"}});
    for (int i = 0; i < 4; ++i) Nada();  // the ISIN, instrument, currency; the clients
  }
  std::string Seleccion(const CIMAINSTRU& p) {
    std::string s;
    for (int f : p.Instrucciones->FilasSeleccionadas()) s += p.Instrucciones->Texto(f, 0).toStdString() + " ";
    return s;
  }
  std::string Est(const CIMAINSTRU& p) {
    std::string s;
    for (int f = 0; f < p.Instrucciones->CantidadFilas(); ++f) s += p.Instrucciones->Texto(f, 5).toStdString();
    return s;
  }
  pruebas::EjecutorModalGuionado modales;
};

std::string Cambio(const char* proc, const char* n, const char* usuario) {
  return std::string("custodia..sp_INT_") + proc + "Instruccion @llamada='e', @instruccion=" + n +
         "\r\n,@usuario='" + usuario + "'\r\n,@sistema='VORTA'\r\n,@proceso='CIMAINST'\r\n,@empresa='KTL'\r\n";
}

// A user who does not sign asks a second one; declining later keeps him; a wrong state is
// boxed and deselected; a call that answers nothing stops the whole action.
TEST_F(Ciclo, AutorizarConUnSegundoUsuario) {
  gSiglaEmpresa = "KTL";
  auto p = Abra(kCorredor);
  Llene(*p, {{"12", "I"}, {"13", "A"}, {"14", "I"}});
  int dialogos = 0;
  modales.Guione("GeUsuMan", [&](QDialog& d) {
    ++dialogos;
    static_cast<GeUsuMan&>(d).Autorizado->hilera = "GERENTEP";
    return 1;
  });
  for (int r : {plataforma::vbYes, plataforma::vbOK, plataforma::vbNo}) mensajes.Responda(r);
  Tecla(*p, "autorizar", [&] {
    Estado("I");
    conexion->EncoleFilas({"nemo_per"}, {{"CORRE"}});
    conexion->EncoleFilas({"", ""}, {{"0", "Instrucción 12 autorizada"}});
    Registro("12", "A");
    Estado("A");
    Estado("I");
    conexion->EncoleFilas({"nemo_per"}, {{"CORRE"}});
    Nada();
  });
  const auto lotes = LotesNuevos();
  ASSERT_EQ(lotes.size(), 19u);
  EXPECT_EQ(lotes[1], "select estado from custodia..INT_INSTRUCCION where instruccion=12");
  EXPECT_EQ(lotes[3], Cambio("Autoriza", "12", "GERENTEP"));
  EXPECT_EQ(lotes[4], "execute sp_INT_obtencion_INSTRUCCION @instruccion=12");
  EXPECT_EQ(lotes[15], "select estado from custodia..INT_INSTRUCCION where instruccion=13");
  EXPECT_EQ(lotes[18], Cambio("Autoriza", "14", "GERENTEP"));  // the earlier authoriser, kept
  const QString pregunta =
      "Un usuario autorizado deberá identificarse a continuación, ¿Desea solicitar autorización?";
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{pregunta, "Instrucción 13 debe estar INCLUÍDA para ser autorizada",
                                                      pregunta,
                                                      "La base de datos impidió la autorización de la instrucción "
                                                      "[14], el proceso se cancelará"}));
  EXPECT_EQ(mensajes.Cajas()[0].titulo, "Autorización de instrucciones");
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(Seleccion(*p), "14 ");
  EXPECT_EQ(Est(*p), "AAI");
}

// Annulling asks first (No by default); the exchange annuls any state but C with its own user;
// a refusal answered with another first column keeps the row selected.
TEST_F(Ciclo, AnularEnLaBolsa) {
  gSiglaEmpresa = "KTL";
  auto p = Abra(kOperador);
  Llene(*p, {{"12", "E"}, {"13", "C"}, {"14", "I"}});
  mensajes.Responda(plataforma::vbNo);
  Tecla(*p, "anular");
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"execute custodia..sp_obtiene_estado_liquidacion"});
  const QString pregunta = "¿Está seguro de anular la(s) instruccion(es) seleccionada(s)?";
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].estilo, plataforma::vbYesNo + plataforma::vbQuestion + plataforma::vbDefaultButton2);
  for (int r : {plataforma::vbYes, plataforma::vbOK}) mensajes.Responda(r);
  Tecla(*p, "anular", [&] {
    Estado("E");
    conexion->EncoleFilas({"", ""}, {{"0", "Instrucción 12 anulada"}});
    Registro("12", "N");
    Estado("C");
    Estado("I");
    pruebas::RespuestaGuionada r;
    r.resultados.push_back({{"", ""}, {{"1", "rechazada"}}});
    r.mensajes.push_back({50000, 16, 1, "rechazada", "", "", 0});
    conexion->Encole(r);
  });
  const auto lotes = LotesNuevos();
  ASSERT_EQ(lotes.size(), 17u);
  EXPECT_EQ(lotes[2], Cambio("Anula", "12", "OPERADOR"));
  EXPECT_EQ(lotes[16], Cambio("Anula", "14", "OPERADOR"));
  const auto textos = mensajes.Textos();
  EXPECT_EQ(std::vector<QString>(textos.begin(), textos.begin() + 3),
            (std::vector<QString>{pregunta, pregunta, "Instrucción 13 está CERRADA, no puede ser anulada"}));
  EXPECT_EQ(Seleccion(*p), "14 ");
  EXPECT_EQ(Est(*p), "NCI");
}

// The number read from the grid goes bare into the statements: a row whose number is not a
// whole number is boxed, deselected and sends nothing; the next row goes on.
TEST_F(Ciclo, NumeroQueNoEsEnteroNoSeEnvia) {
  gSiglaEmpresa = "KTL";
  auto p = Abra(kOperador);
  Llene(*p, {{"12 or 1=1", "E"}, {"14", "I"}});
  for (int r : {plataforma::vbYes, plataforma::vbOK, plataforma::vbOK}) mensajes.Responda(r);
  Tecla(*p, "anular", [&] { Estado("C"); });
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{"execute custodia..sp_obtiene_estado_liquidacion",
                                                     "select estado from custodia..INT_INSTRUCCION where instruccion=14"}));
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"¿Está seguro de anular la(s) instruccion(es) seleccionada(s)?",
                                                      "Instrucción 12 or 1=1 no tiene un número válido",
                                                      "Instrucción 14 está CERRADA, no puede ser anulada"}));
  EXPECT_EQ(Seleccion(*p), "");
}

// Only sent rows close, as one batch; the letter is echoed only when the call went well and the
// state read back moved; the key's rows are always removed and the grid read again.
TEST_F(Ciclo, CerrarEnLote) {
  gSiglaEmpresa = "KTL";
  for (const bool rechaza : {true, false}) {
    SCOPED_TRACE(rechaza);
    auto p = Abra(kOperador);
    Llene(*p, {{"12", "E"}, {"13", "A"}});
    Tecla(*p, "cerrar", [&] {
      Registro("12", "E");
      Registro("13", "A");
      conexion->EncoleFilas({"llave"}, {{"7"}});
      conexion->EncoleFilas({"", ""}, {{"0", ""}});
      if (rechaza) {
        conexion->EncoleMensaje(50000, 16, "Instrucción 12 no está en estado ENVIADA, no puede ser cerrada");
      } else {
        Nada();
        Estado("C");
      }
    });
    auto lotes = LotesNuevos();
    const std::vector<std::string> lote = {
        "execute custodia..sp_INT_ProximaLLaveInstrTmp",
        "execute custodia..sp_alta_INT_INSTRUCCION_TMP @instruccion=12,@usuario='OPERADOR',@accion='C',@llave=7,"
        "@tiquete='TK1'",
        "execute custodia..sp_INT_AplicaAccionInstru\r\n @llave=7\r\n,@usuario='OPERADOR'\r\n,@sistema='VORTA'\r\n"
        ",@proceso='CIMAINST'\r\n,@empresa='KTL'\r\n"};
    ASSERT_GE(lotes.size(), 27u);
    EXPECT_EQ(std::vector<std::string>(lotes.begin() + 24, lotes.begin() + 27), lote);
    std::size_t k = 27;
    if (!rechaza) {
      EXPECT_EQ(lotes[k++], "select estado from custodia..INT_INSTRUCCION where instruccion=12");
    }
    ASSERT_GT(lotes.size(), k);
    EXPECT_EQ(lotes[k], "delete INT_INSTRUCCION_TMP where llave=7");
    EXPECT_EQ(mensajes.Textos().front(), "Instrucción 13 no está en estado ENVIADA, no puede ser cerrada");
    EXPECT_EQ(Seleccion(*p), rechaza ? "12 " : "");
    EXPECT_EQ(Est(*p), rechaza ? "EA" : "CA");
  }
}

std::string Detalle(const CIPRASTI& d) {
  std::string s;
  for (int f = 0; f < d.Detalle->CantidadFilas(); ++f) {
    for (int c = 0; c < CIPRASTI::kColumnas; ++c) s += d.Detalle->Texto(f, c).toStdString() + "|";
    s += ";";
  }
  return s;
}

// Only authorised rows are listed for their tickets; "Continuar" writes each typed ticket, an
// empty one too, into the row it names, and the batch carries them; "Cancelar" sends nothing;
// with no authorised row the dialog never opens.
TEST_F(Ciclo, EnviarConTiquetes) {
  gSiglaEmpresa = "KTL";
  const struct {
    const char* estados;
    bool confirma;
    const char* detalle;
    const char* tiquetes;
  } casos[] = {
      {"AIA", true, "12|||41|1||0|;14|||41|1||2|;", "TK12|TK1|"},
      {"AIA", false, "12|||41|1||0|;14|||41|1||2|;", "TK1|TK1|TK1"},
      {"IEI", true, "", "TK1|TK1|TK1"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.estados) + (k.confirma ? " continuar" : " cancelar"));
    auto p = Abra(kOperador);
    const std::string e = k.estados;
    Llene(*p, {{"12", e.substr(0, 1).c_str()}, {"13", e.substr(1, 1).c_str()}, {"14", e.substr(2, 1).c_str()}});
    std::string visto;
    int dialogos = 0;
    modales.Guione("CIPRASTI", [&](QDialog& d) {
      auto& t = static_cast<CIPRASTI&>(d);
      ++dialogos;
      visto = Detalle(t);
      t.Detalle->FijeTexto(0, CIPRASTI::kTiquete, "TK12");
      if (k.confirma) t.boContinuar->click(); else t.boCancelar->click();
      return t.result();
    });
    const bool envia = e == "AIA" && k.confirma;
    const std::size_t cajasAntes = mensajes.Textos().size();
    Tecla(*p, "enviar", [&] {
      for (int f = 0; f < 3; ++f) Registro(std::to_string(12 + f).c_str(), e.substr(f, 1).c_str());
      if (!envia) return;
      conexion->EncoleFilas({"llave"}, {{"8"}});
      for (int f = 0; f < 2; ++f) conexion->EncoleFilas({"", ""}, {{"0", ""}});
      Nada();
      Estado("E");
      Estado("E");
    });
    EXPECT_EQ(visto, k.detalle);
    EXPECT_EQ(dialogos, *k.detalle ? 1 : 0);
    std::string tiquetes;
    for (int f = 0; f < 3; ++f) tiquetes += p->Instrucciones->Texto(f, 6).toStdString() + (f < 2 ? "|" : "");
    EXPECT_EQ(tiquetes, k.tiquetes);
    const auto lotes = LotesNuevos();
    const auto enviados = std::vector<std::string>(lotes.end() - std::min<std::size_t>(lotes.size(), 7), lotes.end());
    if (envia) {
      EXPECT_EQ(enviados, (std::vector<std::string>{
                              "execute custodia..sp_INT_ProximaLLaveInstrTmp",
                              "execute custodia..sp_alta_INT_INSTRUCCION_TMP @instruccion=12,@usuario='OPERADOR',"
                              "@accion='E',@llave=8,@tiquete='TK12'",
                              "execute custodia..sp_alta_INT_INSTRUCCION_TMP @instruccion=14,@usuario='OPERADOR',"
                              "@accion='E',@llave=8,@tiquete=null",
                              "execute custodia..sp_INT_AplicaAccionInstru\r\n @llave=8\r\n,@usuario='OPERADOR'\r\n"
                              ",@sistema='VORTA'\r\n,@proceso='CIMAINST'\r\n,@empresa='KTL'\r\n",
                              "select estado from custodia..INT_INSTRUCCION where instruccion=12",
                              "select estado from custodia..INT_INSTRUCCION where instruccion=14",
                              "delete INT_INSTRUCCION_TMP where llave=8"}));
      EXPECT_EQ(Est(*p), "EIE");
      EXPECT_EQ(Seleccion(*p), "");
    } else {
      for (const auto& l : lotes) EXPECT_EQ(l.find("INSTRUCCION_TMP"), std::string::npos) << l;
      EXPECT_EQ(Est(*p), k.estados);
    }
    std::vector<QString> cajas;
    for (int f = 0; f < 3; ++f)
      if (e[f] != 'A')
        cajas.push_back("Instrucción " + QString::number(12 + f) + " no está en estado AUTORIZADA, no puede ser enviada");
    const auto textos = mensajes.Textos();
    EXPECT_EQ(std::vector<QString>(textos.begin() + static_cast<long>(cajasAntes), textos.end()), cajas);
  }
}

// The distribution opens only while an instruction is typed and says whose, where and how much;
// the purchase dialog works on the screen's own lines, the sale dialog is read only once the
// instruction left state I.
TEST_F(Compra, AbraDistribucion) {
  using Guion = std::function<void(CIMAINSTRU&)>;
  const struct {
    const char* caso;
    Guion prepare;
    const char* caja;
    const char* dialogo;
  } casos[] = {
      {"consulta", [](CIMAINSTRU& p) { p.CAMPOS.modo = "X"; }, "Opción no disponible", ""},
      {"sin depositante", [](CIMAINSTRU& p) { p.txNem_suc->clear(); },
       "Debe indicar código de depositante antes de detallar la instrucción", ""},
      {"sin cuenta", [](CIMAINSTRU& p) { p.txNum_cuenta->clear(); },
       "Debe indicar código de custodio y cuenta antes de detallar la instrucción de compra", ""},
      {"sin nominal", [](CIMAINSTRU& p) { p.COM.Facial->FijeTexto("0"); }, "Debe definir primero el valor nominal", ""},
      {"venta sin cierre",
       [](CIMAINSTRU& p) {
         p.TipoInstruccion = "5F";
         p.txFecha_est_cierre->clear();
       },
       "Debe definir primero la fecha de cierre de la instrucción de venta", ""},
      {"venta sin cuenta",
       [](CIMAINSTRU& p) {
         p.TipoInstruccion = "51";
         p.txCod_custodio->clear();
       },
       "Debe indicar código de custodio y cuenta antes de detallar la instrucción de venta", ""},
      {"efectivo", [](CIMAINSTRU& p) { p.TipoInstruccion = "90"; }, "", ""},
      {"compra", [](CIMAINSTRU&) {}, "", "CIPRASIICO 12500.3 ALDEB/ALDEB puede"},
      {"venta autorizada",
       [](CIMAINSTRU& p) {
         p.TipoInstruccion = "51";
         p.CAMPOS.modo = "M";
         p.txEstado->setText("A");
         p.txInstruccion->setText("101");
         p.VEN.Facial->FijeTexto("1000");
         p.Clientes.clear();
       },
       "", "CIPRASIIVE 1000 ALDEB/ALDEB 1 71235 21/12/2026 101 TESUS/tbill/T270318"},
  };
  pruebas::EjecutorModalGuionado modales;
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    auto p = Prepare();
    p->TipoInstruccion = "41";
    p->txCod_custodio->setText("1");
    p->txNum_cuenta->setText("71235");
    p->txNem_emi->setText("TESUS");
    p->txNem_ins->setText("tbill");
    p->txCod_emi->setText("T270318");
    k.prepare(*p);
    std::string visto;
    modales.Guione("CIPRASIICO", [&](QDialog& d) {
      auto& c = static_cast<CIPRASIICO&>(d);
      visto = "CIPRASIICO " + c.pFacial.Texto().toStdString() + " " + c.pDepositante.toStdString() + "/" +
              c.pSucursal.toStdString() + (c.pPuedeModificar ? " puede" : "") +
              (c.DetalleClientes == &p->Clientes ? "" : " ajena");
      return 0;
    });
    modales.Guione("CIPRASIIVE", [&](QDialog& d) {
      auto& v = static_cast<CIPRASIIVE&>(d);
      visto = "CIPRASIIVE " + v.pFacial.Texto().toStdString() + " " + v.pDepositante.toStdString() + "/" +
              v.pSucursal.toStdString() + " " + std::to_string(v.pCustodio) + " " + v.pCtaCustodio.toStdString() +
              " " + v.pFecha.toStdString() + " " + std::to_string(v.pInstruccion) + " " + v.pEmisor.toStdString() +
              "/" + v.pInstrumento.toStdString() + "/" + v.pSerie.toStdString() + (v.pPuedeModificar ? " puede" : "") +
              (v.DetalleOperaciones == &p->Clientes ? "" : " ajena");
      return 0;
    });
    if (std::string(k.dialogo).starts_with("CIPRASIICO"))  // the names of its two lines
      for (int i = 0; i < 2; ++i) conexion->EncoleFilas({"n"}, {{"ROJAS UGALDE JOSE"}});
    const std::size_t antes = mensajes.Textos().size();
    p->COM.Clientes->setEnabled(true);
    p->COM.Clientes->click();
    const auto textos = mensajes.Textos();
    EXPECT_EQ(std::vector<QString>(textos.begin() + static_cast<long>(antes), textos.end()),
              *k.caja ? std::vector<QString>{QString::fromUtf8(k.caja)} : std::vector<QString>{});
    EXPECT_EQ(visto, k.dialogo);
  }
}

}  // namespace cimainstru_test_cpp
