// The denominations dialog on the scripted connection, opened over a pending-operation screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "local/capture/CEDENOMI.h"
#include "local/capture/CEMODPEN.h"
#include "local/capture/GlobalesTitulos.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/tests/EntornoConsola.h"
#include "testing/Geometria.h"

namespace cedenomi_test_cpp {

const std::string kCarga = " exec marbo..sp_CUST_denomin_op_pendientes '202601206100'";
const std::string kInicio = "begin transaction";
const std::string kConfirme = "commit transaction";
const std::string kDeshaga = "if @@trancount > 0 rollback transaction";
pruebas::RespuestaGuionada Codigo(const std::string& codigo) {
  pruebas::RespuestaGuionada r;
  r.resultados.push_back({{"codigo"}, {{codigo}}});
  return r;
}
pruebas::RespuestaGuionada Hecho() {
  pruebas::RespuestaGuionada r;
  r.resultados.push_back({});
  return r;
}

const std::vector<std::string> kColumnas = {"can_tit", "val_fa", "cod_cta", "cod_sub", "cus_ent", "sub_ent", "e", "i"};

std::string Denomina(const std::string& con, const std::string& can, const std::string& val, const std::string& cus,
                     const std::string& cta, int ciclo, const std::string& fecha = "'20270121'") {
  return "execute marbo..sp_Denomina  @num_ope ='202601206100',@vec_con ='" + con + "',@vec_can ='" + can +
         "',@vec_val ='" + val + "',@tit_dig ='0000',@vec_cus ='" + cus + "',@vec_sub ='" + cus + "',@vec_cta ='" +
         cta.substr(0, 3) + "',@vec_sta ='" + cta.substr(3) + "',@vec_exe ='N',@vec_exi ='S',@cuantos =1,"
         "@argt = 'KTL',@usuario = 'OPERADOR',@fecha = " + fecha + ",@ciclo =" + std::to_string(ciclo);
}

class Denominaciones : public pruebas::EntornoConsola {
 protected:
  void SetUp() override {
    EntornoConsola::SetUp();
    gDescriptorLiquidacion = QStringLiteral("DOREZ");
    gLineaComandos = QStringLiteral("-uOPERADOR -tKTL -eKTL -iBOLSA");
    conexion_->EncoleFilas({"DescriptorEnum"}, {{"DOREZ"}});
    conexion_->EncoleFilas({"c"}, {{"14-12-2026"}});
    pantalla_.reset(CEMODPEN::Abra());
    pantalla_->ReiniciePantalla();
    pantalla_->opOtra->setChecked(true);
    pantalla_->mskFec_Venc->FijeTexto("21012027");
    pantalla_->txtVal_Facial->setText("100,000.00");
    pantalla_->txtSaldo->setText("100,000.00");
    gNumeroOperacionTitulos = "202601206100";
    gFechaOperacionTitulos = "14-12-2026";
    gSaldoOperacionTitulos = ModUtil::NumeroDecimal(100000);
    gDepositanteTitulos = "ALDEB";
    gSucursalTitulos = "ALDEB";
  }
  void TearDown() override {
    d_.reset();
    pantalla_.reset();
    EntornoConsola::TearDown();
  }
  CEDENOMI& Abra(const std::vector<std::vector<std::string>>& filas) {
    conexion_->EncoleFilas(kColumnas, filas);
    d_.reset();
    d_ = std::make_unique<CEDENOMI>(*pantalla_);
    antes_ = conexion_->Lotes().size();
    return *d_;
  }
  std::vector<std::string> Nuevos() {
    const auto& l = conexion_->Lotes();
    std::vector<std::string> r(l.begin() + static_cast<long>(antes_), l.end());
    antes_ = l.size();
    return r;
  }
  static std::vector<QString> Linea(const CEDENOMI& d, int f) {
    std::vector<QString> t;
    for (int c = 0; c < 5; ++c) t.push_back(d.bene->Texto(f, c));
    return t;
  }
  static void Llene(CEDENOMI& d, const std::vector<std::vector<QString>>& lineas) {
    d.bene->Limpie();
    for (const auto& l : lineas) d.bene->AgregueFila(QStringList(l.begin(), l.end()));
  }

  std::unique_ptr<CEMODPEN> pantalla_;
  std::unique_ptr<CEDENOMI> d_;
  std::size_t antes_ = 0;
};

TEST_F(Denominaciones, SinLineasProponeUnaConElMontoEntero) {
  const struct {
    const char* caso;
    const char* lugar;
    const char* vencimiento;
    std::vector<QString> linea;
  } casos[] = {
      {"deposito con vencimiento", "EP", "21012027", {"1", "100,000.00", "CUSLI", "CUSLI", ""}},
      {"sin vencimiento", "EP", "", {"1", "100,000.00", "EPREV", "+3DIA", ""}},
      {"lugar PV", "PV", "", {"1", "100,000.00", "", "", ""}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    pantalla_->mskFec_Venc->FijeTexto(k.vencimiento);
    CEDENOMI& d = Abra({{"", "", "", "", k.lugar, "", "", ""}});
    EXPECT_EQ(conexion_->UltimoLote(), kCarga);
    EXPECT_EQ(gLlamadorDenominaciones, "CEDENOMI");
    EXPECT_EQ(d.windowTitle(), "Denominaciones por Título ");
    ASSERT_EQ(d.bene->CantidadFilas(), 1);
    EXPECT_EQ(Linea(d, 0), k.linea);
    EXPECT_EQ(d.oper2->Texto(0, 0), "202601206100");
    EXPECT_EQ(d.oper2->Texto(0, 2), "100,000.00");
    EXPECT_TRUE(d.opOtra->isChecked());
    EXPECT_EQ(d.Label1->text(), "Monto Digitado");
    EXPECT_FALSE(d.HayDenominaciones());
  }
  // Leaving is refused until the operation has stored denominations (or is given up).
  d_->Cmdsalir_Click();
  ASSERT_GE(mensajes_.Cajas().size(), 2u);
  EXPECT_EQ(mensajes_.Cajas().end()[-2].texto, " Debe de aceptar al menos una denominación ");
  EXPECT_EQ(mensajes_.Cajas().back().texto, "¿Desea abandonar la operación?");
  EXPECT_EQ(mensajes_.Beeps(), 1);
  d_.reset();
  EXPECT_EQ(gLlamadorDenominaciones, "");
}

// However the user leaves without accepting (the exit key, the close box, Escape), an operation
// without stored denominations is not left so: the refusal, then the choice of giving the
// operation up, which removes the one just inserted (a changed one keeps what it had). With
// stored denominations the dialog simply closes.
TEST_F(Denominaciones, SalirSinDenominacionesRetiraLaOperacionOSeQueda) {
  const std::string baja = "execute marbo..sp_Baja_CEOPENDI @num_ope='202601206100',@sistema='MARBO',"
                           "@cod_pro='CEMODPEN',@nem_emp='KTL',@usuario='OPERADOR'";
  const QString refusal = "Sentoria| Debe de aceptar al menos una denominación ";
  const QString pregunta = "Sentoria|¿Desea abandonar la operación?";
  const std::vector<std::string> sinLineas = {"", "", "", "", "EP", "", "", ""};
  const std::vector<std::string> conLineas = {"1", "100000.00", "000", "112", "CUSLI", "CUSLI", "N", "S"};
  enum Salida { kTecla, kCierre, kEscape };
  const struct {
    const char* caso;
    Salida salida;
    bool nueva;  // the screen has just inserted it
    std::vector<std::string> fila;
    int respuesta;
    bool fallaBaja;
    std::vector<std::string> lotes;
    std::vector<QString> cajas;
    bool abierta;
  } casos[] = {
      {"tecla, se queda", kTecla, true, sinLineas, plataforma::vbNo, false, {}, {refusal, pregunta}, true},
      {"cierre, se queda", kCierre, true, sinLineas, plataforma::vbNo, false, {}, {refusal, pregunta}, true},
      {"escape, se queda", kEscape, true, sinLineas, plataforma::vbNo, false, {}, {refusal, pregunta}, true},
      {"tecla, abandona", kTecla, true, sinLineas, plataforma::vbYes, false, {baja}, {refusal, pregunta}, false},
      {"cierre, abandona", kCierre, true, sinLineas, plataforma::vbYes, false, {baja}, {refusal, pregunta}, false},
      {"baja rechazada", kCierre, true, sinLineas, plataforma::vbYes, true, {baja}, {refusal, pregunta}, true},
      {"no recién incluida, abandona", kCierre, false, sinLineas, plataforma::vbYes, false, {}, {refusal, pregunta}, false},
      {"con lineas, cierre", kCierre, true, conLineas, plataforma::vbYes, false, {}, {}, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    pantalla_->ReiniciePantalla();
    if (k.nueva) {
      conexion_->EncoleFilas({"c"}, {{"0000001234"}});
      pantalla_->opOtra->click();  // numbered: a new operation
    }
    ASSERT_EQ(pantalla_->Modo(), k.nueva ? 1 : 0);
    CEDENOMI& d = Abra({k.fila});
    d.show();
    const std::size_t cajas = mensajes_.Cajas().size();
    if (!k.cajas.empty()) mensajes_.Responda(plataforma::vbOK), mensajes_.Responda(k.respuesta);
    if (k.fallaBaja) conexion_->EncoleMensaje(50000, 16, "No se puede eliminar.");
    if (k.salida == kTecla) d.Cmdsalir->click();
    if (k.salida == kCierre) d.close();
    if (k.salida == kEscape) QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(Nuevos(), k.lotes);
    std::vector<QString> nuevas;
    for (std::size_t i = cajas; i < mensajes_.Cajas().size(); ++i) {
      const auto& c = mensajes_.Cajas()[i];
      if (c.titulo == "Sentoria") nuevas.push_back(c.titulo + "|" + c.texto);  // not the error control's
    }
    EXPECT_EQ(nuevas, k.cajas);
    EXPECT_EQ(d.isVisible(), k.abierta);
    EXPECT_EQ(pantalla_->Tag, "");
  }
}

TEST_F(Denominaciones, LineasGuardadasConSuTotal) {
  CEDENOMI& d = Abra({{"3", "20000.00", "000", "112", "CUSLI", "CUSLI", "N", "S"},
                      {"1", "40000.00", "000", "112", "OPAB ", "OPAB ", "N", "S"}});
  EXPECT_EQ(Linea(d, 0), (std::vector<QString>{"0003", "20000.00", "CUSLI", "CUSLI", "000112"}));
  EXPECT_EQ(d.digitado->text(), "100,000.00");
  EXPECT_TRUE(d.HayDenominaciones());
}

// All lines of an accept in one transaction: stored, or none of them and the refusal told.
TEST_F(Denominaciones, AceptarGuardaTodoONada) {
  const std::string l1 = Denomina("001", "0003", "000000000020000.00", "CUSLI", "000112", 1);
  const std::string l2 = Denomina("002", "0002", "000000000020000.00", "OPAB ", "000112", 2);
  const struct {
    const char* caso;
    pruebas::RespuestaGuionada segunda;
    std::vector<std::string> lotes;
    const char* tag;
    std::vector<QString> cajas;
  } casos[] = {
      {"guardadas", Hecho(), {kInicio, l1, l2, kConfirme}, "1", {}},
      {"segunda rechazada", Codigo("3"), {kInicio, l1, l2, kDeshaga}, "", {"Debe unir denominaciones iguales"}},
      {"custodia rechazada", Codigo("2"), {kInicio, l1, l2, kDeshaga}, "",
       {"Fecha de Vencimiento no cumple con los rangos de días de la custodia OPAB,sub custodia OPAB"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    pantalla_->Tag.clear();
    CEDENOMI& d = Abra({{"", "", "", "", "CL", "", "", ""}});
    Llene(d, {{"3", "20000.00", "CUSLI", "CUSLI", "000112"}, {"2", "20,000.00", "OPAB", "OPAB", "000112"}});
    const std::size_t cajas = mensajes_.Cajas().size();
    std::vector<std::string> alMostrar;
    mensajes_.alMostrar = [&](const plataforma::CajaMensaje&) { alMostrar.push_back(conexion_->UltimoLote()); };
    conexion_->EncoleFilas({}, {});
    conexion_->EncoleFilas({}, {});
    conexion_->Encole(k.segunda);
    d.Cmdacepta_Click();
    mensajes_.alMostrar = nullptr;
    EXPECT_EQ(Nuevos(), k.lotes);
    EXPECT_EQ(pantalla_->Tag, k.tag);
    EXPECT_EQ(d.result() == QDialog::Accepted, *k.tag != 0);
    std::vector<QString> nuevas;
    for (std::size_t i = cajas; i < mensajes_.Cajas().size(); ++i) nuevas.push_back(mensajes_.Cajas()[i].texto);
    EXPECT_EQ(nuevas, k.cajas);
    for (const auto& l : alMostrar) EXPECT_EQ(l, k.lotes.back());
  }
}

// Each statement failing, at once or after its first result: none of the lines stays, only the
// server's box, and the dialog stays open.
TEST_F(Denominaciones, CadaSentenciaFallidaDeshaceTodo) {
  CEDENOMI* d = nullptr;
  PruebeCadaFalla(
      {},
      {kInicio, Denomina("001", "0003", "000000000020000.00", "CUSLI", "000112", 1),
       Denomina("002", "0002", "000000000020000.00", "OPAB ", "000112", 2), kConfirme},
      [&] {
        pantalla_->Tag.clear();
        d = &Abra({{"", "", "", "", "CL", "", "", ""}});
        Llene(*d, {{"3", "20000.00", "CUSLI", "CUSLI", "000112"}, {"2", "20,000.00", "OPAB", "OPAB", "000112"}});
      },
      [&] { d->Cmdacepta_Click(); },
      [&](const std::vector<QString>& cajas) {
        EXPECT_EQ(cajas, std::vector<QString>{kLlaveDuplicada});
        EXPECT_EQ(pantalla_->Tag, "");
        EXPECT_NE(d->result(), QDialog::Accepted);
      });
}

TEST_F(Denominaciones, AceptarRechazaTotalesYLineasIncompletas) {
  const struct {
    const char* caso;
    std::vector<std::vector<QString>> lineas;
    const char* caja;
  } casos[] = {
      {"un centimo menos", {{"1", "99999.99", "CUSLI", "CUSLI", "000112"}},
       "La suma de los montos digitados 99,999 .99 no coinciden con el Valor Facial de la Operación que es 100,000.00"},
      {"valor cero", {{"1", "100000", "CUSLI", "CUSLI", "000112"}, {"1", "0", "CUSLI", "CUSLI", "000112"}},
       "No ha indicado el monto del valor facial en la linea2 de la matriz"},
      {"sin cuenta", {{"1", "100000", "CUSLI", "CUSLI", ""}}, "Debe indicar la Cuenta en la linea 1 de la matriz"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    CEDENOMI& d = Abra({});
    Llene(d, k.lineas);
    d.Cmdacepta_Click();
    EXPECT_EQ(mensajes_.Cajas().back().texto.toStdString(), k.caja);
    EXPECT_TRUE(Nuevos().empty());
    EXPECT_EQ(pantalla_->Tag, "");
  }
}

// Another destination than the depository: custody and account blanked, nothing sent, "1".
TEST_F(Denominaciones, OtroDestinoNoEnviaNada) {
  pantalla_->opComprador->setChecked(true);
  CEDENOMI& d = Abra({});
  Llene(d, {{"2", "50000", "CUSLI", "CUSLI", "000112"}});
  d.Cmdacepta_Click();
  EXPECT_TRUE(Nuevos().empty());
  EXPECT_EQ(Linea(d, 0), (std::vector<QString>{"2", "50000", "", "", ""}));
  EXPECT_EQ(pantalla_->Tag, "1");
}

TEST_F(Denominaciones, AccionesCuentanCertificados) {
  pantalla_->Label11->setText("Cantidad Acc.:");
  pantalla_->txtVal_Facial->setText("1,000");
  pantalla_->txtSaldo->setText("4");
  CEDENOMI& d = Abra({});
  EXPECT_EQ(d.Label1->text(), "Acciones Digitadas");
  EXPECT_EQ(d.Label2->text(), "4");
  EXPECT_EQ(d.oper2->Texto(0, 2), "1,000");
  Llene(d, {{"2", "500", "CUSLI", "CUSLI", "000112"}});
  d.Cmdacepta_Click();
  EXPECT_EQ(mensajes_.Cajas().back().texto,
            "La suma de las cantidades de Certificados digitados 2 no coinciden con la Cantidad de Títulos de la "
            "Operación la cual es 4");
}

TEST_F(Denominaciones, CeldasVerificadas) {
  CEDENOMI& d = Abra({});
  ASSERT_EQ(d.bene->CantidadFilas(), 1);  // no row: one new line
  EXPECT_EQ(Linea(d, 0), (std::vector<QString>{"0", "", "CUSLI", "CUSLI", ""}));
  d.bene->FijeTexto(0, 2, "NADA");
  d.CeldaCambio(0, 2);
  EXPECT_EQ(Nuevos(), std::vector<std::string>{
                          "select nem_cus from marbo..CECUSTOD where ind_cus = 'S' and estado = 'A' and nem_cus = 'NADA'"});
  EXPECT_EQ(mensajes_.Cajas().back().texto, "Custodia digitada no existe");
  EXPECT_EQ(Linea(d, 0), (std::vector<QString>{"0", "", "", "", ""}));
  d.bene->FijeTexto(0, 2, "EPREV");
  conexion_->EncoleFilas({"nem_cus"}, {{"EPREV"}});
  conexion_->EncoleFilas({"sub_cus"}, {{"+3DIA"}});
  d.CeldaCambio(0, 2);
  EXPECT_EQ(d.bene->Texto(0, 3), "+3DIA");
  Nuevos();
  d.bene->FijeTexto(0, 4, "112");
  d.CeldaCambio(0, 4);
  EXPECT_EQ(Nuevos(), std::vector<std::string>{"select cuenta from marbo..CECUENTA where estado = 'A' and nem_dep = "
                                               "'ALDEB' and nem_suc = 'ALDEB' and cod_cta+cod_sub = '000112'"});
  EXPECT_EQ(mensajes_.Cajas().back().texto, "Cuenta digitada no existe o se encuentra inactiva");
  EXPECT_EQ(d.bene->Texto(0, 4), "");
  d.bene->FijeTexto(0, 1, "200000");
  d.bene->FijeTexto(0, 0, "1");
  d.CeldaCambio(0, 1);
  EXPECT_EQ(mensajes_.Cajas().back().texto, "La combinación de títulos y monto excede el monto asignado");
  EXPECT_EQ(d.bene->ColumnaActual(), 1);
}

TEST_F(Denominaciones, TitulosGeneradosNoSeDigitan) {
  CEDENOMI& d = Abra({});
  const std::string generados =
      " select a.nem_ins from marbo..CEOPENDI a, marbo..CEINSVAL b where num_ope = '202601206100' and "
      "a.nem_emi = b.nem_emi and a.nem_ins = b.nem_ins and b.gen_tit = 'S'";
  const struct {
    int columna;
    int tecla;
    bool generados;
    bool pasa;
    bool consulta;
  } casos[] = {
      {0, '5', true, false, true}, {0, '5', false, true, true}, {0, 'x', false, false, true},
      {0, 8, true, true, false},   {1, '.', true, true, false}, {1, '7', true, false, true},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::to_string(k.columna) + " " + std::to_string(k.tecla));
    if (k.generados) conexion_->EncoleFilas({"nem_ins"}, {{"TP"}});
    int tecla = k.tecla;
    d.TeclaCelda(0, k.columna, tecla);
    EXPECT_EQ(tecla != 0, k.pasa);
    EXPECT_EQ(Nuevos(), k.consulta ? std::vector<std::string>{generados} : std::vector<std::string>{});
    if (!k.consulta && k.generados) conexion_->EncoleFilas({}, {});  // keep the queue aligned
  }
}

// The dialog opens wide enough to show every column of the lines, Sub-Cust. and Cuenta among them.
TEST_F(Denominaciones, TodasLasColumnasALaVista) {
  CEDENOMI& d = Abra({});
  pruebas::Disponga(d);
  for (int c = CEDENOMI::kCantidad; c <= CEDENOMI::kCuenta; ++c) EXPECT_TRUE(pruebas::ColumnaALaVista(*d.bene, c)) << c;
}

}  // namespace cedenomi_test_cpp
