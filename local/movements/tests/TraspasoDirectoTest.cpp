// The direct transfer by operation and its observation dialog on the scripted connection: the
// exact statements of the opening, the load, the verification, the transfer, the return and the
// delete, and the exact boxes of the checks and the return codes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "local/movements/CEDEVTRA.h"
#include "local/movements/CETRADEP.h"
#include "local/movements/TraspasoDirecto.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/GeUsuMan.h"
#include "shell/tests/EntornoConsola.h"

namespace {

using Textos = std::vector<std::string>;
using Filas = std::vector<std::vector<std::string>>;

const char* const kBolsa = "-uOPERADOR -tKTL -eKTL -iBOLSA";
const char* const kAldeb = "-uCORREDOR -tALDEB -eALDEB -iPUEST";
const char* const kBorea = "-uCORRBORE -tBOREA -eBOREA -iPUEST";
const std::string kEstados = "exec marbo..sp_CUST_estados_instrucciones '300','310'";
const std::string kMotivos = "exec custodia..sp_ExtraeMotivosTraspasos ";
const std::string kNumero = "000000078001";
const std::string kVerificacion =
    " exec marbo..sp_CUST_trd_verifica_oper  @usuario = 'OPERADOR', @num_ope = '000000078001', @fec_ope = "
    "'20260115', @central = 'KTL', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @dep_com = 'BOREA', @suc_com = 'BOREA', "
    "@cod_est = '300'";

std::string Pagina(const std::string& usuario, const std::string& dep, const std::string& com, const std::string& estado) {
  std::string s = " exec marbo..sp_CUST_trd_obtiene_operacion  @forma = 'CETRADEP', @usuario = '" + usuario +
                  "', @num_ope = '000000078001', @fec_ope = '20260115', @nem_dep = " + dep + ", @nem_suc = " + dep +
                  ", @dep_com = " + com + ", @suc_com = " + com + ", @condicion = null, @direccion = null";
  for (int k = 1; k <= 17; ++k) s += ", @hilera" + std::to_string(k) + " = null";
  return s + ", @primero = null, @ultimo = null, @cuantos = null, @maxregistros = 101, @empresa = 'KTL', @cod_est = '" +
         estado + "'";
}

// One title row of the page fetch: mark, title, coupon, amortisation, conse, face value ... account.
std::vector<std::string> FilaTitulo(const std::string& marca, const std::string& titulo, const std::string& cuenta) {
  return {marca, titulo, "0", "0", "1", "1000.00", "0.00", "15/01/2030", cuenta.substr(0, 3), cuenta.substr(3),
          "CUSLI", "CUSLI", "MARBO", "8.5", "N", "N", "400", "S"};
}

// The verification's accepted row: issuer, instrument, rate, price, periodicity, currency,
// value maintenance, price or rate, macro flag, coupon indicator, exchange flag, motive.
std::vector<std::string> Verificada(const std::string& macro, const std::string& cupon, const std::string& bolsa) {
  return {"0", "FENIX", "BONO", "", "8.5", "98.75", "180", "", "1", "N", "1", macro, "", "", "0", "", cupon, "", bolsa, "12"};
}

class PantallaTraspasoDirecto : public pruebas::EntornoConsola {
 protected:
  CETRADEP* Abra(const char* linea, bool conHorario = false) {
    gLineaComandos = QString::fromLatin1(linea);
    if (conHorario) EncoleValor("3");
    conexion_->EncoleFilas({"c", "d"}, {{"300", "Presentación del vendedor"},
                                        {"305", "Aceptación del comprador"},
                                        {"310", "Traspaso realizado"},
                                        {"315", "Borrado"}});
    conexion_->EncoleFilas({"c", "d"}, {{"1", "Donación"}, {"12", "Cambio de custodio"}});
    p_.reset(CETRADEP::Abra());
    return p_.get();
  }
  void Estado(int indice) {
    p_->cbocod_est->setCurrentIndex(indice);
    p_->CambieEstado();
  }
  // The central user's operation ALDEB -> BOREA in `estado`, verified, its page of `filas` loaded.
  void Cargue(const std::vector<std::string>& verificada, const Filas& filas) {
    conexion_->EncoleFilas({"f", "d", "s", "dc", "sc", "m", "n"},
                           {{"15/01/2026", "ALDEB", "ALDEB", "BOREA", "BOREA", "0", ""}});
    p_->txtope_at->setText(QStringLiteral("78001"));
    p_->SalgaNumero();
    std::vector<std::string> columnas(20, "c");
    conexion_->EncoleFilas(columnas, {verificada});
    conexion_->EncoleFilas(std::vector<std::string>(18, "c"), filas);
    p_->VerifiqueOperacion();
  }
  std::vector<QString> Cajas() const {
    std::vector<QString> t;
    for (const auto& c : mensajes_.Cajas()) t.push_back(c.titulo + "|" + c.texto);
    return t;
  }
  void GuioneObservacion(const QString& texto) {
    modales_.Guione(QStringLiteral("CEDEVTRA"), [texto](QDialog& d) {
      auto& dialogo = static_cast<CEDEVTRA&>(d);
      dialogo.txtobserva->setText(texto);
      dialogo.CmdAceptar_Click();
      return d.result();
    });
  }
  void GuioneAutorizador(const QString& usuario) {
    modales_.Guione(QStringLiteral("GeUsuMan"), [usuario](QDialog& d) {
      static_cast<GeUsuMan&>(d).Autorizado->hilera = usuario;
      return static_cast<int>(QDialog::Accepted);
    });
  }
  void TearDown() override {
    p_.reset();
    EntornoConsola::TearDown();
  }
  std::unique_ptr<CETRADEP> p_;
};

TEST(CodigosTraspasoDirecto, TextoDeCadaCodigo) {
  const std::pair<int, const char*> casos[] = {
      {100, "Operación no se encuentra en custodia"},
      {101, "Operación se encuentra en custodia pero no esta en su cuenta"},
      {102, "No existe horario establecido para el proceso y depositante"},
      {103, "Horario ha finalizado, no se puede realizar más movimiento"},
      {104, "La operación no pertenece al depositante especificado"},
      {105, "La operación no está a nombre del depositante comprador especificado"},
      {106, "La operación no le pertenece al depositante especificado"},
      {107, "La operación ya está presentada para traspaso"},
      {108, "La operación no ha sido presentada para traspaso entre depositantes"},
      {109, "La acción ha realizar no coincide con el estado del traspaso"},
      {110, "La operación está en uso exclusivo por otro usuario"},
      {111, "Error desconocido: 111"},
      {112, "Error desconocido: 112"},
      {113, "Error desconocido: 113"},
      {114, "Error desconocido: 114"},
      {115, "No se han marcado registros para la operación a traspasar"},
      {116, "Error desconocido: 116"},
      {117, "No se puede realizar traspasos de acciones, solo mediante negociación, favor verifique"},
      {118, "Error desconocido: 118"},
      {119, "No se permiten realizar Traspasos Directos a Operaciones de solo Cupón"},
      {300, "Se presentó un error ingresando traspaso directo"},
      {301, "Se presentó un error al hacer efectivo el traspaso directo"},
      {302, "No existe relación título-cupón para el instrumento especificado"},
      {303, "No se puede hacer devolución, estado no autorizado"},
      {304, "Error al retornar títulos a custodia libre"},
      {305, "Monto no puede ser mayor al del título original"},
      {0, "Error desconocido: 0"},
      {999, "Error desconocido: 999"},
  };
  for (const auto& [codigo, texto] : casos) EXPECT_EQ(TraspasoDirecto::TextoCodigo(codigo), QString::fromUtf8(texto)) << codigo;
}

// A participant is the holder when presenting and the target, locked, when accepting.
TEST_F(PantallaTraspasoDirecto, ParticipanteSegunElEstado) {
  auto* p = Abra(kAldeb, true);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Lotes(), (Textos{"exec marbo..sp_CUST_horario_app @proceso='CETRADEP', @nem_dep='ALDEB', @nem_suc='ALDEB'",
                             kEstados, kMotivos}));
  EXPECT_EQ(p->cbocod_est->itemText(0), QStringLiteral("300 - Presentación del vendedor"));
  EXPECT_EQ(p->cmbMotivo->itemText(2), QStringLiteral("12  - Cambio de custodio"));
  EXPECT_EQ(p->cmbMotivo->currentIndex(), 0);
  EXPECT_EQ(p->pandepositante->text(), QStringLiteral("ALDEB"));
  EXPECT_TRUE(p->txtdep_com->text().isEmpty());
  EXPECT_TRUE(p->cmdtodo->isVisibleTo(p));
  Estado(1);
  EXPECT_TRUE(p->pandepositante->text().isEmpty());
  EXPECT_EQ(p->txtdep_com->text(), QStringLiteral("ALDEB"));
  EXPECT_FALSE(p->txtdep_com->isEnabled());
  EXPECT_FALSE(p->cmdtodo->isVisibleTo(p));
}

TEST_F(PantallaTraspasoDirecto, OtroLlamadorNoAbre) {
  EXPECT_EQ(Abra("-uEMISOR -tFENIX -eFENIX -iEMISO", true), nullptr);
  EXPECT_EQ(Cajas(), (std::vector<QString>{"QUADRIS SENTORIA S.A.|Problemas obteniendo parámetro nemotécnico depositante"}));
}

TEST_F(PantallaTraspasoDirecto, SinEstadosNoAbre) {
  gLineaComandos = QString::fromLatin1(kBolsa);
  EncoleVacio();
  EXPECT_EQ(CETRADEP::Abra(), nullptr);
  EXPECT_EQ(Cajas(), (std::vector<QString>{"KTL|No existen estados de traspasos directos"}));
}

// The number is zero-filled and the load names the exchange only for a central user.
TEST_F(PantallaTraspasoDirecto, CargaYVerificacion) {
  auto* p = Abra(kBolsa);
  Cargue(Verificada("0", "T", "S"), {FilaTitulo("", "78001", "000000"), FilaTitulo("X", "78002", "001039")});
  EXPECT_EQ(p->txtope_at->text(), QString::fromStdString(kNumero));
  const Textos lotes = Lotes();
  ASSERT_EQ(lotes.size(), 5u);
  EXPECT_EQ(lotes[2], " exec marbo..sp_CUST_trd_operacion '000000078001','KTL','KTL','KTL','300'");
  EXPECT_EQ(lotes[3], kVerificacion);
  EXPECT_EQ(lotes[4], Pagina("OPERADOR", "'ALDEB'", "'BOREA'", "300"));
  EXPECT_EQ(p->cboFec_Ope->currentText(), QStringLiteral("15/01/2026"));
  EXPECT_EQ(p->pnlemisor->text(), QStringLiteral("FENIX"));
  EXPECT_EQ(p->lbltas_pre->text(), QStringLiteral("Tasa"));
  EXPECT_EQ(p->pnltasa->text(), QStringLiteral("8.500"));
  EXPECT_TRUE(p->imgcolones->isVisibleTo(p));
  EXPECT_EQ(p->cmbMotivo->currentText(), QStringLiteral("12  - Cambio de custodio"));
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 2);
  EXPECT_EQ(p->TITCUPGRID->Texto(1, CETRADEP::kMarca), QStringLiteral("1"));
  EXPECT_EQ(p->TITCUPGRID->Texto(1, CETRADEP::kTitulo), QStringLiteral("78002"));
  EXPECT_EQ(p->TITCUPGRID->Texto(1, CETRADEP::kCuenta), QStringLiteral("001039"));
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

TEST_F(PantallaTraspasoDirecto, NumeroInexistente) {
  auto* p = Abra(kBolsa);
  EncoleVacio();
  p->txtope_at->setText(QStringLiteral("123"));
  p->SalgaNumero();
  EXPECT_EQ(Lotes().back(), " exec marbo..sp_CUST_trd_operacion '000000000123','KTL','KTL','KTL','300'");
  EXPECT_EQ(Cajas(), (std::vector<QString>{"QUADRIS SENTORIA S.A.|No existe Número de Operación : 000000000123"}));
  EXPECT_TRUE(p->txtope_at->text().isEmpty());
}

TEST_F(PantallaTraspasoDirecto, VerificacionRechazada) {
  auto* p = Abra(kBolsa);
  conexion_->EncoleFilas({"f", "d", "s", "dc", "sc", "m", "n"}, {{"15/01/2026", "ALDEB", "ALDEB", "", "", "0", ""}});
  p->txtope_at->setText(QStringLiteral("78001"));
  p->SalgaNumero();
  conexion_->EncoleFilas({"r", "c"}, {{"1", "116"}});
  p->VerifiqueOperacion();
  EXPECT_EQ(Cajas(), (std::vector<QString>{"QUADRIS SENTORIA S.A.|Error desconocido: 116"}));
  EXPECT_TRUE(p->txtope_at->text().isEmpty());
  EXPECT_EQ(p->cboFec_Ope->count(), 0);
}

// The transfer statement argument by argument, per state, macro flag and coupon indicator.
TEST_F(PantallaTraspasoDirecto, SentenciaDeTraspaso) {
  struct Caso {
    int estado;
    const char* macro;
    const char* cupon;
    const char* monto;
    const char* esperado;  // from @macro_marbo to @cupon
  };
  const Caso casos[] = {
      {0, "0", "T", "", " @macro_marbo = 0, @monto_macro_sale = 0.0, @cupon = 1"},
      {0, "1", "T", "1,234.5", " @macro_marbo = 1, @monto_macro_sale = 1234.50, @cupon = 1"},
      {0, "0", "N", "", " @macro_marbo = 0, @monto_macro_sale = 0.0, @cupon = 0"},
      {1, "0", "T", "", " @macro_marbo = 0, @monto_macro_sale = 0.0, @cupon = 0"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.esperado);
    auto* p = Abra(kBolsa);
    Estado(k.estado);
    const bool vendedor = k.estado == 0;
    Cargue(Verificada(k.macro, k.cupon, "S"), {FilaTitulo("X", "78001", "001039")});
    if (!vendedor) p->cmbMotivo->setCurrentIndex(1);
    p->txtmonto_traspasa->setText(QString::fromLatin1(k.monto));
    GuioneObservacion(QStringLiteral("  venta privada "));
    EncoleVacio();  // the page's marks taken
    const size_t antes = Lotes().size();
    p->CmdAceptar_Click();
    const Textos lotes = Lotes();
    ASSERT_GT(lotes.size(), antes);
    const std::string estado = vendedor ? "300" : "305";
    const std::string traspaso =
        " exec marbo..sp_CUST_trd_traspaso  @usuario = 'OPERADOR', @sistema = 'VORTA', @forma = 'CETRADEP', "
        "@empresa = 'KTL', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '000000078001', @fec_ope = '20260115', "
        "@dep_com = 'BOREA', @suc_com = 'BOREA'," +
        std::string(k.esperado) + ", @nem_ins = 'BONO', @cod_est = '" + estado +
        "', @ope_bol = null, @fec_bol = null, @observa = " + (vendedor ? "'venta privada'" : "null") +
        ", @IdMotivo = " + (vendedor ? "12" : "1");
    EXPECT_EQ(lotes.back(), traspaso);
    EXPECT_EQ(lotes[lotes.size() - 2].substr(0, 28), " exec marbo..sp_CUST_marca  ");
    p_.reset();
    conexion_->Lotes();
  }
}
}  // namespace
