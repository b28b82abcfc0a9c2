// The direct transfer by operation and its observation dialog on the scripted connection: the
// exact statements of the opening, the load, the verification, the transfer, the return and the
// delete, and the exact boxes of the checks and the return codes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "local/movements/CEDEVTRA.h"
#include "local/movements/CETRADEP.h"
#include "local/movements/TraspasoDirecto.h"
#include "picklists/CICDCUENTA.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/GeUsuMan.h"
#include "shell/tests/EntornoConsola.h"

namespace traspaso_directo_test_cpp {

using Textos = std::vector<std::string>;
using Filas = std::vector<std::vector<std::string>>;

// The command lines the tests open the window with. The first makes the central user, whose load
// names KTL where a participant's own code would go; the other two make participants, ALDEB as the
// holder and BOREA as the buyer.
const char* const kBolsa = "-uOPERADOR -tKTL -eKTL -iBOLSA";
const char* const kAldeb = "-uCORREDOR -tALDEB -eALDEB -iPUEST";
const char* const kBorea = "-uCORRBORE -tBOREA -eBOREA -iPUEST";
// The states and motives are read in this order at every successful opening. Statements are
// compared whole, so the trailing space of the motives call and the double spaces in later ones
// are part of what is expected.
const std::string kEstados = "exec marbo..sp_CUST_estados_instrucciones '300','310'";
const std::string kMotivos = "exec custodia..sp_ExtraeMotivosTraspasos ";
// The operation typed as 78001 once the screen has filled it with zeros to twelve digits. The
// expected statements spell the same digits out, so a change here has to be made there too.
const std::string kNumero = "000000078001";
const std::string kVerificacion =
    " exec marbo..sp_CUST_trd_verifica_oper  @usuario = 'OPERADOR', @num_ope = '000000078001', @fec_ope = "
    "'20260115', @central = 'KTL', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @dep_com = 'BOREA', @suc_com = 'BOREA', "
    "@cod_est = '300'";

// Builds the expected first-page fetch. `dep` and `com` must arrive with their quotes already on,
// while `usuario` and `estado` are quoted here. A first page has no key, direction or marks, so
// those arguments are null, and it asks for 101 rows: the 100 the grid shows and one more that
// tells whether another page follows.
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
  // Eighteen values, matching the eighteen column names queued with each page. The account is
  // given joined and split here three and three: "001039" goes as "001" and "039", and the grid is
  // expected to join it again. A shorter account would make the second substr throw or leave a
  // part empty.
  return {marca, titulo, "0", "0", "1", "1000.00", "0.00", "15/01/2030", cuenta.substr(0, 3), cuenta.substr(3),
          "CUSLI", "CUSLI", "MARBO", "8.5", "N", "N", "400", "S"};
}

// The verification's accepted row: issuer, instrument, rate, price, periodicity, currency,
// value maintenance, price or rate, macro flag, coupon indicator, exchange flag, motive.
std::vector<std::string> Verificada(const std::string& macro, const std::string& cupon, const std::string& bolsa) {
  // Twenty values in the order the screen reads them, so a value added or removed shifts the ones
  // behind it. The leading "0" means accepted; a refusal carries "1" and a code instead. The last
  // value, "12", is the motive the combo is expected to select after the verification.
  return {"0", "FENIX", "BONO", "", "8.5", "98.75", "180", "", "1", "N", "1", macro, "", "", "0", "", cupon, "", bolsa, "12"};
}

// Opens the window on the scripted connection and walks it to a loaded operation. The answers are
// queued beforehand and consumed in the order the screen sends its statements, so each helper must
// queue exactly what its step asks for; an extra or missing answer would be handed to the wrong
// statement.
class PantallaTraspasoDirecto : public pruebas::EntornoConsola {
 protected:
  // Queues the answers of the opening and returns the window, which `p_` keeps owning; the pointer
  // is good until `p_` is reset. A participant's opening asks for the schedule before the states,
  // so `conHorario` must be true for one, or the rows of states would answer the schedule query.
  CETRADEP* Abra(const char* linea, bool conHorario = false) {
    gLineaComandos = QString::fromLatin1(linea);
    if (conHorario) EncoleValor("3");
    conexion_->EncoleFilas({"c", "d"}, {{"300", "Presentación del vendedor"},
                                        {"305", "Aceptación del comprador"},
                                        {"310", "Traspaso realizado"},
                                        {"315", "Borrado"}});
    conexion_->EncoleFilas({"c", "d"}, {{"1", "Donación"}, {"12", "Cambio de custodio"}});
    // Abra runs before reset drops the previous window, so an earlier one would still be alive
    // while the new one opens. That is why tests that open the window in their own loop reset `p_`
    // at the end of each pass.
    p_.reset(CETRADEP::Abra());
    return p_.get();
  }
  // `indice` is the position in the list queued by Abra: 0 is 300, 1 is 305, 2 is 310 and 3 is
  // 315. The handler is called directly because a combo emits no change when the index is already
  // the current one, as with index 0 right after opening.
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
  // Joins title and text with a bar so one comparison covers both. The list holds the boxes of the
  // whole test, which is why tests with several passes compare sizes taken before and after
  // instead.
  std::vector<QString> Cajas() const {
    std::vector<QString> t;
    for (const auto& c : mensajes_.Cajas()) t.push_back(c.titulo + "|" + c.texto);
    return t;
  }
  // Scripts the next observation dialog. The text is captured by value because the lambda runs
  // later, when the screen opens the dialog. It presses the dialog's own accept and returns its
  // result, so the dialog's checks still decide whether the text is taken.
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
  // The window is destroyed before the base teardown. Left to the fixture's destructor it would go
  // after it, since gtest calls TearDown first and deletes the fixture afterwards.
  void TearDown() override {
    p_.reset();
    EntornoConsola::TearDown();
  }
  std::unique_ptr<CETRADEP> p_;
};

TEST(CodigosTraspasoDirecto, TextoDeCadaCodigo) {
  // The table mixes codes with a text of their own and codes without one. The gaps inside the
  // range, such as 111 to 114, 116 and 118, must fall to the generic text with the number in it,
  // just like 0 and 999 outside it; a new text for one of them has to be changed here.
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
  // The user's own code and branch go into the schedule query, which comes before the two lists.
  // This is the one place where the order of a participant's three opening statements is checked.
  auto* p = Abra(kAldeb, true);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Lotes(), (Textos{"exec marbo..sp_CUST_horario_app @proceso='CETRADEP', @nem_dep='ALDEB', @nem_suc='ALDEB'",
                             kEstados, kMotivos}));
  EXPECT_EQ(p->cbocod_est->itemText(0), QStringLiteral("300 - Presentación del vendedor"));
  // The code is padded to three characters before " - ", hence the two spaces after "12". The
  // second motive sits at index 2, so an entry of the combo's own comes first at index 0 and stays
  // selected until a motive is chosen or read from the verification.
  EXPECT_EQ(p->cmbMotivo->itemText(2), QStringLiteral("12  - Cambio de custodio"));
  EXPECT_EQ(p->cmbMotivo->currentIndex(), 0);
  EXPECT_EQ(p->pandepositante->text(), QStringLiteral("ALDEB"));
  EXPECT_TRUE(p->txtdep_com->text().isEmpty());
  EXPECT_TRUE(p->cmdtodo->isVisibleTo(p));
  // Going from 300 to 305 turns the participant from seller into buyer: its code leaves the
  // holder's panel and lands in the target box, which is locked so it can't accept in another's
  // name. The button for the whole macro-title goes away as well.
  Estado(1);
  EXPECT_TRUE(p->pandepositante->text().isEmpty());
  EXPECT_EQ(p->txtdep_com->text(), QStringLiteral("ALDEB"));
  EXPECT_FALSE(p->txtdep_com->isEnabled());
  EXPECT_FALSE(p->cmdtodo->isVisibleTo(p));
}

TEST_F(PantallaTraspasoDirecto, OtroLlamadorNoAbre) {
  // A refused caller yields a null window and one box, not a window half opened, so whoever calls
  // CETRADEP::Abra has to check the pointer before using it.
  EXPECT_EQ(Abra("-uEMISOR -tFENIX -eFENIX -iEMISO", true), nullptr);
  EXPECT_EQ(Cajas(), (std::vector<QString>{"QUADRIS SENTORIA S.A.|Problemas obteniendo parámetro nemotécnico depositante"}));
}

TEST_F(PantallaTraspasoDirecto, SinEstadosNoAbre) {
  gLineaComandos = QString::fromLatin1(kBolsa);
  // Abra of the fixture would queue the states, so the class is called directly with an empty
  // answer. This box is titled with the code from the command line, unlike the other refusals.
  EncoleVacio();
  EXPECT_EQ(CETRADEP::Abra(), nullptr);
  EXPECT_EQ(Cajas(), (std::vector<QString>{"KTL|No existen estados de traspasos directos"}));
}

// The number is zero-filled and the load names the exchange only for a central user.
TEST_F(PantallaTraspasoDirecto, CargaYVerificacion) {
  auto* p = Abra(kBolsa);
  // The second row arrives marked with "X" and the first unmarked, to show both how a server mark
  // reaches the grid and that the rows keep their order.
  Cargue(Verificada("0", "T", "S"), {FilaTitulo("", "78001", "000000"), FilaTitulo("X", "78002", "001039")});
  EXPECT_EQ(p->txtope_at->text(), QString::fromStdString(kNumero));
  const Textos lotes = Lotes();
  // Five statements: states, motives, load, verification and page, at indexes 0 to 4. The ASSERT
  // stops the test here if one is missing, before the lines below read past the end.
  ASSERT_EQ(lotes.size(), 5u);
  EXPECT_EQ(lotes[2], " exec marbo..sp_CUST_trd_operacion '000000078001','KTL','KTL','KTL','300'");
  EXPECT_EQ(lotes[3], kVerificacion);
  EXPECT_EQ(lotes[4], Pagina("OPERADOR", "'ALDEB'", "'BOREA'", "300"));
  EXPECT_EQ(p->cboFec_Ope->currentText(), QStringLiteral("15/01/2026"));
  EXPECT_EQ(p->pnlemisor->text(), QStringLiteral("FENIX"));
  EXPECT_EQ(p->lbltas_pre->text(), QStringLiteral("Tasa"));
  // The rate comes as "8.5" and is shown with three decimals, so the panel's text isn't the
  // server's text and shouldn't be compared with it.
  EXPECT_EQ(p->pnltasa->text(), QStringLiteral("8.500"));
  EXPECT_TRUE(p->imgcolones->isVisibleTo(p));
  EXPECT_EQ(p->cmbMotivo->currentText(), QStringLiteral("12  - Cambio de custodio"));
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 2);
  // The server's "X" is stored in the grid as "1", the value a ticked row has; the unticked one is
  // "0". Tests that tick a row by code write "1" for the same reason.
  EXPECT_EQ(p->TITCUPGRID->Texto(1, CETRADEP::kMarca), QStringLiteral("1"));
  EXPECT_EQ(p->TITCUPGRID->Texto(1, CETRADEP::kTitulo), QStringLiteral("78002"));
  EXPECT_EQ(p->TITCUPGRID->Texto(1, CETRADEP::kCuenta), QStringLiteral("001039"));
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

TEST_F(PantallaTraspasoDirecto, NumeroInexistente) {
  auto* p = Abra(kBolsa);
  EncoleVacio();
  // Three digits get nine zeros in front. The number is filled before it is sent, so both the
  // statement and the box carry the long form, and the text is cleared afterwards for a new
  // number.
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
  // Two columns are enough for a refusal: "1" says refused and the second is the code turned into
  // text. 116 has no text of its own, so the generic one appears. The screen then drops both the
  // number and the dates that the load had filled in.
  conexion_->EncoleFilas({"r", "c"}, {{"1", "116"}});
  p->VerifiqueOperacion();
  EXPECT_EQ(Cajas(), (std::vector<QString>{"QUADRIS SENTORIA S.A.|Error desconocido: 116"}));
  EXPECT_TRUE(p->txtope_at->text().isEmpty());
  EXPECT_EQ(p->cboFec_Ope->count(), 0);
}

// The transfer statement argument by argument, per state, macro flag and coupon indicator.
TEST_F(PantallaTraspasoDirecto, SentenciaDeTraspaso) {
  // One pass per row: the inputs that shape the middle of the statement and the exact slice
  // expected from them. `monto` is the text as the user would type it, grouping included.
  struct Caso {
    int estado;
    const char* macro;
    const char* cupon;
    const char* monto;
    const char* esperado;  // from @macro_marbo to @cupon
  };
  // Without the macro flag the amount goes as the fixed 0.0, whatever the box holds. With it,
  // "1,234.5" loses its comma and gains a decimal: 1234.50. The coupon indicator T gives @cupon =
  // 1 when presenting, but the last row has the same T in state 305 and expects 0, so the state
  // counts too.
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
    // The seller keeps the motive the verification brought, 12. The buyer is given index 1, the
    // first motive of the list, and so @IdMotivo = 1 is expected further down.
    if (!vendedor) p->cmbMotivo->setCurrentIndex(1);
    p->txtmonto_traspasa->setText(QString::fromLatin1(k.monto));
    // The spaces around the text are there to be trimmed: the presentation is expected to send
    // 'venta privada'. In the acceptance @observa is null whatever is scripted here.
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
    // The marking must be the statement just before the transfer, since the server transfers what
    // has been marked. The 28 characters take in both spaces after the name, which keeps
    // sp_CUST_marca_todo from passing as this one.
    EXPECT_EQ(lotes[lotes.size() - 2].substr(0, 28), " exec marbo..sp_CUST_marca  ");
    // The window says what the server took.
    const QString aviso = p->BarraAvisos->TextoPanel(1);
    // The beginning and the end of the notice are checked separately, leaving the count between
    // them open. The text must name what was done in each state, presented or accepted.
    EXPECT_TRUE(aviso.startsWith(vendedor ? "Traspaso directo presentado: " : "Traspaso directo aceptado: "))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.endsWith(" título(s) de la operación 000000078001")) << aviso.toStdString();
    p_.reset();
    conexion_->Lotes();
  }
}

using Filas = std::vector<std::vector<std::string>>;

// Unmarked titles numbered upwards from 78001, all in the same account. With 101 of them the last
// is 78101, the row that falls off the first page.
Filas Titulos(int cuantos) {
  Filas f;
  for (int i = 0; i < cuantos; ++i) f.push_back(FilaTitulo("", std::to_string(78001 + i), "000112"));
  return f;
}

// The key of a row as the paging sends it: the title filled to twelve digits, the conse as 001,
// then 24 zeros, 39 characters in all. The seven zeros are fixed, so the title must have five
// digits. It is built from FilaTitulo's coupon, amortisation and conse values; other values there
// would need another key.
std::string Llave(int titulo) { return "0000000" + std::to_string(titulo) + "001" + std::string(24, '0'); }

// A marked row is sent with the same 39 characters in another order: the 24 zeros come before the
// conse. Swapping this with Llave would still give the right length, so the mistake would show
// only in the comparison.
std::string Entrada(int titulo) { return "0000000" + std::to_string(titulo) + std::string(24, '0') + "001"; }

// The arguments with just the first of the seventeen slots taken. `primera` must carry its quotes,
// as the other slots are the bare word null.
std::string HilerasCon(const std::string& primera) {
  std::string s = " @hilera1 = " + primera;
  for (int k = 2; k <= 17; ++k) s += ", @hilera" + std::to_string(k) + " = null";
  return s;
}

// A page of 101 rows shows Pagedown; going down sends the page left's marks and keys.
TEST_F(PantallaTraspasoDirecto, PaginaSiguienteLlevaLasMarcas) {
  auto* p = Abra(kBolsa);
  // 101 rows come back and 100 are shown. The extra one isn't lost: it only reveals the next page,
  // and comes again as the first row of that page, 78101 below.
  Cargue(Verificada("0", "N", "S"), Titulos(101));
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 100);
  EXPECT_TRUE(p->Pagedown->isVisibleTo(p));
  EXPECT_FALSE(p->Pageup->isVisibleTo(p));
  p->TITCUPGRID->FijeTexto(0, CETRADEP::kMarca, "1");
  conexion_->EncoleFilas(std::vector<std::string>(18, "c"), {FilaTitulo("", "78101", "000112")});
  p->Pagedown->click();
  const std::string pagina = Pagina("OPERADOR", "'ALDEB'", "'BOREA'", "300");
  // The expected text reuses the first page up to @condicion. Going down, @condicion is the key of
  // the last row shown, 78100, with direction 2, and the page being left is described by its first
  // key, its last key and the count '001'. The mark on 78001 travels in the first slot; otherwise
  // it would be lost on changing page.
  EXPECT_EQ(Lotes().back(),
            pagina.substr(0, pagina.find(", @condicion")) + ", @condicion = '" + Llave(78100) + "', @direccion = 2," +
                HilerasCon("'" + Entrada(78001) + "'") + ", @primero = '" + Llave(78001) + "', @ultimo = '" +
                Llave(78100) + "', @cuantos = '001', @maxregistros = 101, @empresa = 'KTL', @cod_est = '300'");
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 1);
  EXPECT_FALSE(p->Pagedown->isVisibleTo(p));
  EXPECT_TRUE(p->Pageup->isVisibleTo(p));
}

// Exactly a page: no page buttons and no keys kept, so the marking names no page.
TEST_F(PantallaTraspasoDirecto, PaginaExactaSinLlaves) {
  auto* p = Abra(kBolsa);
  // One row fewer than the limit of the fetch: 100 rows all fit, so there is no next page to ask
  // for and the marking sends null for the first and last key, while still sending the mark and
  // its count.
  Cargue(Verificada("0", "N", "S"), Titulos(100));
  EXPECT_FALSE(p->Pagedown->isVisibleTo(p));
  p->TITCUPGRID->FijeTexto(0, CETRADEP::kMarca, "1");
  GuioneObservacion(QStringLiteral("x"));
  // The marking answers with a code of its own. 115 stops the operation there: the marking is the
  // last statement sent, the transfer isn't tried and the code's text is shown.
  conexion_->EncoleFilas({"c"}, {{"115"}});
  p->CmdAceptar_Click();
  EXPECT_EQ(Lotes().back(), " exec marbo..sp_CUST_marca  @usuario = 'OPERADOR', @num_ope = '000000078001', @fec_ope = "
                            "'20260115'," + HilerasCon("'" + Entrada(78001) + "'") +
                                ", @primero = null, @ultimo = null, @cuantos = '001'");
  EXPECT_EQ(Cajas(), (std::vector<QString>{"QUADRIS SENTORIA S.A.|No se han marcado registros para la operación a traspasar"}));
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 100);  // a refused marking leaves the screen as it was
}

// The refresh verifies and fetches the first page once.
TEST_F(PantallaTraspasoDirecto, RefrescoUnaSolaPagina) {
  auto* p = Abra(kBolsa);
  Cargue(Verificada("0", "N", "S"), Titulos(2));
  conexion_->EncoleFilas(std::vector<std::string>(20, "c"), {Verificada("0", "N", "S")});
  conexion_->EncoleFilas(std::vector<std::string>(18, "c"), Titulos(2));
  const size_t antes = Lotes().size();
  p->CmdRefrescar_Click();
  const Textos todos = Lotes();
  // The slice from `antes` must be exactly these two statements. The load isn't repeated, because
  // the number, date and parties are already on the screen, and a second fetch of the page would
  // show up here as a third statement.
  EXPECT_EQ(Textos(todos.begin() + antes, todos.end()), (Textos{kVerificacion, Pagina("OPERADOR", "'ALDEB'", "'BOREA'", "300")}));
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 2);
}

TEST_F(PantallaTraspasoDirecto, ObservacionDelDialogo) {
  const struct {
    const char* numero;
    const char* fecha;
    const char* observa;
    bool confirmado;
    // The rows follow one check at a time: the number, the date, the observation. Three blanks
    // count as no observation, and the last row passes all three with an empty `caja`, which means
    // no box is expected.
    const char* caja;
  } casos[] = {
      {"", "15/01/2026", "x", false, " No hay Número de Operación, especificado"},
      {"000000078001", "", "x", false, " No hay Fecha de operación, especificada"},
      {"000000078001", "15/01/2026", "   ", false, " No se ha digitado observación por la cual es devuelta "},
      {"000000078001", "15/01/2026", "  no es nuestra ", true, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caja);
    modales_.Guione(QStringLiteral("CEDEVTRA"), [&](QDialog& d) {
      auto& o = static_cast<CEDEVTRA&>(d);
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Devolución de Traspaso Directo"));
      o.txtobserva->setText(QString::fromLatin1(k.observa));
      // When a check refuses, the dialog isn't accepted and its result stays at rejected, so
      // PidaObservacion returns false. The script presses accept once, so each pass gives at most
      // one box.
      o.CmdAceptar_Click();
      return d.result();
    });
    const size_t antes = mensajes_.Cajas().size();
    EXPECT_EQ(CEDEVTRA::PidaObservacion(QStringLiteral("Devolución de Traspaso Directo"), QString::fromLatin1(k.numero),
                                        QString::fromLatin1(k.fecha), nullptr),
              k.confirmado);
    if (k.confirmado) {
      // The text comes back through the global, not through the return value, and already trimmed.
      // Callers must read it only after a true.
      EXPECT_EQ(gObservacionTraspaso, QStringLiteral("no es nuestra"));
      EXPECT_EQ(mensajes_.Cajas().size(), antes);
    } else {
      ASSERT_EQ(mensajes_.Cajas().size(), antes + 1);
      EXPECT_EQ(mensajes_.Cajas().back().texto, QString::fromUtf8(k.caja));
      EXPECT_EQ(mensajes_.Cajas().back().titulo, QStringLiteral("QUADRIS SENTORIA S.A."));
    }
  }
}

// The return and its delete go in one transaction; a refused delete rolls the return back and
// its message comes after.
TEST_F(PantallaTraspasoDirecto, DevolucionYBorradoJuntos) {
  const std::string identidad =
      "@usuario = 'OPERADOR', @sistema = 'VORTA', @forma = 'CETRADEP', @empresa = 'KTL', @nem_dep = 'ALDEB', "
      "@nem_suc = 'ALDEB', @num_ope = '000000078001', @fec_ope = '20260115', @dep_com = 'BOREA', @suc_com = 'BOREA', ";
  // The two statements share the identity but not the state: the return goes with the current 305
  // and its observation, the delete with 300, the state of the presentation it removes.
  const std::string devolucion =
      " exec marbo..sp_CUST_trd_devolver  " + identidad + "@observa = 'no es nuestra', @cod_est = '305'";
  const std::string borrado = " exec marbo..sp_CUST_trd_borrar  " + identidad + "@cod_est = '300'";
  for (const bool rehusado : {false, true}) {
    SCOPED_TRACE(rehusado);
    auto* p = Abra(kBolsa);
    Estado(1);
    Cargue(Verificada("0", "N", "S"), Titulos(1));
    mensajes_.Responda(plataforma::vbYes);
    GuioneObservacion(QStringLiteral(" no es nuestra"));
    const size_t antes = Lotes().size();
    const size_t cajas = mensajes_.Cajas().size();
    // Three answers for three statements: begin transaction gives no rows, the return gives "0",
    // and the delete gives "0" or "1". The 108 is there in both passes, so the accepted one also
    // proves that the code is ignored when the result is "0".
    conexion_->EncoleFilas({}, {});
    conexion_->EncoleFilas({"r"}, {{"0"}});
    conexion_->EncoleFilas({"r", "c"}, {{rehusado ? "1" : "0", "108"}});
    p->cmddevuelve_Click();
    const Textos todos = Lotes();
    const Textos lotes(todos.begin() + antes, todos.end());
    // The commit is sent only after the delete has answered well. The rollback asks for
    // @@trancount first because the server may already have undone the transaction, and a rollback
    // with none open is an error of its own.
    EXPECT_EQ(lotes, (Textos{"begin transaction", devolucion, borrado,
                             rehusado ? "if @@trancount > 0 rollback transaction" : "commit transaction"}));
    // Accepted, the question is the only box. Refused, the delete's message follows it, and the
    // number stays on the screen so the user can try again; it is cleared only when both
    // statements went through.
    ASSERT_EQ(mensajes_.Cajas().size(), cajas + (rehusado ? 2 : 1));
    EXPECT_EQ(mensajes_.Cajas()[cajas].texto, QStringLiteral("¿Está seguro que desea devolver traspaso directo?"));
    if (rehusado) {
      EXPECT_EQ(mensajes_.Cajas().back().texto,
                QStringLiteral("La operación no ha sido presentada para traspaso entre depositantes"));
    }
    EXPECT_EQ(p->txtope_at->text().isEmpty(), !rehusado);
    p_.reset();
  }
}

// The return and its delete, each failing at once or after its first result: both rolled back,
// the question and the server's box only, and the screen kept.
TEST_F(PantallaTraspasoDirecto, DevolucionYBorradoFallidosDeshacenTodo) {
  const std::string identidad =
      "@usuario = 'OPERADOR', @sistema = 'VORTA', @forma = 'CETRADEP', @empresa = 'KTL', @nem_dep = 'ALDEB', "
      "@nem_suc = 'ALDEB', @num_ope = '000000078001', @fec_ope = '20260115', @dep_com = 'BOREA', @suc_com = 'BOREA', ";
  // Declared outside because the preparation opens the window and the action and the check use it.
  // All capture it by reference, so after each new opening they see the current window and not the
  // one before.
  CETRADEP* p = nullptr;
  PruebeCadaFalla(
      {},
      {"begin transaction", " exec marbo..sp_CUST_trd_devolver  " + identidad + "@observa = 'no es nuestra', @cod_est = '305'",
       " exec marbo..sp_CUST_trd_borrar  " + identidad + "@cod_est = '300'", "commit transaction"},
      [&] {
        p = Abra(kBolsa);
        Estado(1);
        Cargue(Verificada("0", "N", "S"), Titulos(1));
        mensajes_.Responda(plataforma::vbYes);
        GuioneObservacion(QStringLiteral(" no es nuestra"));
      },
      [&] { p->cmddevuelve_Click(); },
      [&](const std::vector<QString>& cajas) {
        EXPECT_EQ(cajas, (std::vector<QString>{"¿Está seguro que desea devolver traspaso directo?", kLlaveDuplicada}));
        EXPECT_FALSE(p->txtope_at->text().isEmpty());
      },
      [this](std::size_t i) {
        if (i == 0) conexion_->EncoleFilas({}, {});
        else conexion_->EncoleFilas({"r", "c"}, {{"0", "0"}});
      });
}

// A participant's presentation waits for a second user; without one nothing is sent.
TEST_F(PantallaTraspasoDirecto, SinAutorizadorNadaSeEnvia) {
  auto* p = Abra(kAldeb, true);
  conexion_->EncoleFilas({"f", "d", "s", "dc", "sc", "m", "n"}, {{"15/01/2026", "ALDEB", "ALDEB", "", "", "0", ""}});
  p->txtope_at->setText(QStringLiteral("78001"));
  p->SalgaNumero();
  conexion_->EncoleFilas(std::vector<std::string>(20, "c"), {Verificada("0", "N", "S")});
  conexion_->EncoleFilas(std::vector<std::string>(18, "c"), {FilaTitulo("X", "78001", "000112")});
  p->VerifiqueOperacion();
  // The load brought no buyer, so the target is typed. Writing the text directly doesn't leave the
  // box, and so no lookup of the participant gets among the statements counted below.
  p->txtdep_com->setText("BOREA");
  p->txtsuc_com->setText("BOREA");
  GuioneObservacion(QStringLiteral("cesion"));
  const size_t antes = Lotes().size();
  // The observation is scripted and the authoriser's dialog isn't, so the presentation goes past
  // the first and stops at the second. Not even the marking has been sent by then, which the
  // unchanged count shows.
  p->CmdAceptar_Click();
  EXPECT_EQ(Lotes().size(), antes);
  EXPECT_EQ(modales_.Mostradas().back(), QStringLiteral("GeUsuMan"));
  EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("No puede realizar traspasos directos sin una clave, favor verifique"));
}

// The buyer's acceptance: the main-account question once for all rows, then every marked title
// checked for a change of holder; a refusal at any of them sends nothing.
TEST_F(PantallaTraspasoDirecto, CambioDeTitularEnCadaTituloMarcado) {
  auto* p = Abra(kBorea, true);
  Estado(1);
  conexion_->EncoleFilas({"f", "d", "s", "dc", "sc", "m", "n"}, {{"15/01/2026", "ALDEB", "ALDEB", "BOREA", "BOREA", "0", ""}});
  p->txtope_at->setText(QStringLiteral("78001"));
  p->SalgaNumero();
  conexion_->EncoleFilas(std::vector<std::string>(20, "c"), {Verificada("0", "N", "S")});
  conexion_->EncoleFilas(std::vector<std::string>(18, "c"),
                         {FilaTitulo("X", "78001", "000781"), FilaTitulo("X", "78002", "000000"),
                          FilaTitulo("X", "78003", "000000")});
  p->VerifiqueOperacion();
  modales_.Guione(QStringLiteral("GeUsuMan"), [](QDialog& d) {
    static_cast<GeUsuMan&>(d).Autorizado->hilera = QStringLiteral("GERENBOR");
    return static_cast<int>(QDialog::Accepted);
  });
  mensajes_.Responda(plataforma::vbYes);  // the main account
  // For 78001 the holder's account 000-112 and the target 000-781 have the same identification, so
  // it passes. For 78002 they differ, 100007649 against 3101101694, and both guarantee queries
  // find a custody, so it's refused. 78003 gets no answers because the check ends before it.
  conexion_->EncoleFilas({"c", "s"}, {{"000", "112"}});  // 78001: the holder's account 000-112 ...
  EncoleValor("100007649");
  EncoleValor("100007649");  // ... and the same holder in 000-781
  conexion_->EncoleFilas({"c", "s"}, {{"000", "112"}});  // 78002
  EncoleValor("100007649");
  EncoleValor("3101101694");
  conexion_->EncoleFilas({"c"}, {{"QVD"}});  // held as a guarantee ...
  conexion_->EncoleFilas({"c"}, {{"QVD"}});  // ... and traded
  const size_t antes = Lotes().size();
  p->CmdAceptar_Click();
  const Textos todos = Lotes();
  const Textos lotes(todos.begin() + antes, todos.end());
  // The last statement is the second guarantee query, the one with ind_neg. Neither a marking nor
  // a transfer comes after it, so the refusal on the second title also holds back the first, which
  // had passed.
  EXPECT_EQ(lotes.back(),
            "select m.cus_sal from marbo..CEDETTRA m, marbo..CECUSTOD c where m.num_ope = '000000078001' and "
            "convert(char(8),m.fec_ope,112) = '20260115' and m.cus_sal = c.nem_cus and m.sub_sal = c.sub_cus  and "
            "ind_neg = 'S' ");
  // The holder's identification, then the target's (the buyer's main account).
  EXPECT_EQ(lotes[lotes.size() - 4],
            "select num_ced from marbo..CECUENTA where nem_dep = 'ALDEB' and nem_suc = 'ALDEB' and cod_cta = '000' and "
            "cod_sub = '112'");
  EXPECT_EQ(lotes[lotes.size() - 3],
            "select num_ced from marbo..CECUENTA where nem_dep = 'BOREA' and nem_suc = 'BOREA' and cod_cta = '000' and "
            "cod_sub = '000'");
  std::vector<QString> textos;
  for (const auto& c : mensajes_.Cajas()) textos.push_back(c.texto);
  EXPECT_EQ(textos, (std::vector<QString>{"Desea hacer el traspaso Directo a la Cuenta Principal",
                                          "No se permite hacer Traspasos Directos con cambio de titular"}));
}

// The buyer's account picked by double-click: a refused change of holder puts the cell back and
// stores nothing; an accepted one stores it for the title and its coupons.
TEST_F(PantallaTraspasoDirecto, CuentaDelCompradorPorDobleClic) {
  // The picked "000782" is stored as its two halves, 000 and 782. The condition names the title
  // and its conse but no coupon, which is how one update reaches the title and its coupons
  // together.
  const std::string guarda =
      " update marbo..CEDETTRA set cod_cta = '000' , cod_sub = '782' where num_ope = '000000078001' and "
      "convert(char(8),fec_ope,112) = '20260115' and num_tit = '000000078001' and conse = '001'";
  for (const int respuesta : {plataforma::vbNo, plataforma::vbYes}) {
    SCOPED_TRACE(respuesta);
    auto* p = Abra(kBorea, true);
    Estado(1);
    conexion_->EncoleFilas({"f", "d", "s", "dc", "sc", "m", "n"},
                           {{"15/01/2026", "ALDEB", "ALDEB", "BOREA", "BOREA", "0", ""}});
    p->txtope_at->setText(QStringLiteral("78001"));
    p->SalgaNumero();
    conexion_->EncoleFilas(std::vector<std::string>(20, "c"), {Verificada("0", "N", "S")});
    conexion_->EncoleFilas(std::vector<std::string>(18, "c"), {FilaTitulo("X", "78001", "000000")});
    p->VerifiqueOperacion();
    p->TITCUPGRID->FijeFilaActual(0, CETRADEP::kMarca);
    const size_t antes = Lotes().size();
    p->TITCUPGRID_DobleClic();  // only the account column takes a double-click
    EXPECT_EQ(Lotes().size(), antes);
    // The picker is scripted to return 000782 and 1, the value of QDialog::Accepted, so the screen
    // takes the account as chosen.
    modales_.Guione(QStringLiteral("CICDCUENTA"), [](QDialog& d) {
      static_cast<CICDCUENTA&>(d).pCuenta.FijeTexto("000782");
      return 1;
    });
    conexion_->EncoleFilas({"c", "s"}, {{"000", "112"}});
    // The holder's identification and that of the chosen account differ, so this is a change of
    // holder. With no guarantee found the user is asked; in the previous test a guarantee led to a
    // refusal without a question.
    EncoleValor("100007649");
    EncoleValor("100240117");
    EncoleVacio();  // no guarantee: the question decides
    mensajes_.Responda(respuesta);
    p->TITCUPGRID->FijeFilaActual(0, CETRADEP::kCuenta);
    p->TITCUPGRID_DobleClic();
    EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("Desea hacer el traspaso Directo con cambio de Títular"));
    EXPECT_EQ(mensajes_.Cajas().back().titulo, QStringLiteral("Traspaso con cambio de Títular"));
    const bool si = respuesta == plataforma::vbYes;
    EXPECT_EQ(p->TITCUPGRID->Texto(0, CETRADEP::kCuenta), si ? "000782" : "000000");
    // The update must be the last statement on Yes and must not be on No. The cell follows the
    // same answer: 000782 if stored, the earlier 000000 if not, so the grid and the server agree.
    EXPECT_EQ(Lotes().back() == guarda, si);
    p_.reset();
  }
}

// The whole macro-title: its face value read each click; none read refuses before marking.
TEST_F(PantallaTraspasoDirecto, TodoElMacrotitulo) {
  const std::string valor =
      "exec marbo..sp_CUST_valfa_macro  @num_ope = '000000078001', @fec_ope = '20260115', @nem_dep = 'ALDEB', "
      "@nem_suc = 'ALDEB'";
  for (const bool hay : {false, true}) {
    SCOPED_TRACE(hay);
    auto* p = Abra(kBolsa);
    ASSERT_NE(p, nullptr);
    Cargue(Verificada("1", "N", "S"), {FilaTitulo("", "0", "000240")});
    GuioneObservacion(QStringLiteral("macro"));
    // Three answers when there is a value: the value itself, the marking of everything and the
    // transfer. With no value a single empty answer is enough, because the operation ends at the
    // first statement.
    if (hay) {
      conexion_->EncoleFilas({"v"}, {{"2000000.00"}});
      EncoleVacio();
      EncoleVacio();
    } else {
      EncoleVacio();
    }
    const size_t antes = Lotes().size();
    p->cmdtodo_Click();
    const Textos todos = Lotes();
    const Textos lotes(todos.begin() + antes, todos.end());
    ASSERT_FALSE(lotes.empty());
    EXPECT_EQ(lotes[0], valor);
    if (!hay) {
      EXPECT_EQ(lotes.size(), 1u);
      EXPECT_EQ(mensajes_.Cajas().back().texto,
                QStringLiteral("No se encontró el valor facial del macrotítulo, favor verifique"));
    } else {
      ASSERT_EQ(lotes.size(), 3u);
      EXPECT_EQ(lotes[1], "exec marbo..sp_CUST_marca_todo  @num_ope = '000000078001', @fec_ope = '20260115', "
                          "@nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @usuario = 'OPERADOR'");
      // The value read goes as it came, 2000000.00, with the macro flag at 1. The amount box isn't
      // filled in this test, so the figure can only come from the query.
      EXPECT_NE(lotes[2].find(" @macro_marbo = 1, @monto_macro_sale = 2000000.00, @cupon = 0,"), std::string::npos);
      EXPECT_EQ(p->BarraAvisos->TextoPanel(1), "Traspaso directo presentado: operación 000000078001 completa");
    }
    p_.reset();
  }
}

// A transfer the server failed is no success: the screen keeps the operation.
TEST_F(PantallaTraspasoDirecto, ErrorDelServidorConservaLaPantalla) {
  auto* p = Abra(kBolsa);
  Cargue(Verificada("0", "N", "S"), {FilaTitulo("", "78001", "000112")});
  GuioneObservacion(QStringLiteral("x"));
  // The failure is the one answer queued, and the last statement sent is the transfer. Number,
  // grid and notice panel must stay as they were: an empty panel shows that no success was
  // announced.
  EncoleFallo();
  p->CmdAceptar_Click();
  EXPECT_NE(Lotes().back().find("sp_CUST_trd_traspaso"), std::string::npos);
  EXPECT_EQ(p->txtope_at->text(), QString::fromStdString(kNumero));
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 1);
  EXPECT_EQ(p->BarraAvisos->TextoPanel(1), "");
}

// Buttons that do nothing in a state, and the deletion of a presentation.
TEST_F(PantallaTraspasoDirecto, BotonesSegunElEstado) {
  auto* p = Abra(kBolsa);
  Cargue(Verificada("0", "N", "S"), {FilaTitulo("", "78001", "000112")});
  // In state 300 there is nothing to delete or return, and in 310 nothing to accept. The four
  // clicks must send no statement and show no box, not even the confirmation question.
  size_t antes = Lotes().size();
  p->CmdBorrar_Click();
  p->cmddevuelve_Click();
  Estado(2);
  p->CmdAceptar_Click();
  p->cmdtodo_Click();
  EXPECT_EQ(Lotes().size(), antes);
  EXPECT_TRUE(mensajes_.Cajas().empty());
  Estado(3);
  Cargue(Verificada("0", "N", "S"), {FilaTitulo("X", "78001", "000112")});
  mensajes_.Responda(plataforma::vbYes);
  conexion_->EncoleFilas({"r"}, {{"0"}});
  p->CmdBorrar_Click();
  EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("¿Está seguro que desea borrar traspaso directo?"));
  EXPECT_EQ(mensajes_.Cajas().back().titulo, QStringLiteral("Eliminar Traspaso Directo"));
  // Here the delete goes with 315, the state on the screen, while the delete that follows a return
  // goes with 300. After a good answer the number is cleared.
  EXPECT_EQ(Lotes().back(),
            " exec marbo..sp_CUST_trd_borrar  @usuario = 'OPERADOR', @sistema = 'VORTA', @forma = 'CETRADEP', "
            "@empresa = 'KTL', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '000000078001', @fec_ope = "
            "'20260115', @dep_com = 'BOREA', @suc_com = 'BOREA', @cod_est = '315'");
  EXPECT_TRUE(p->txtope_at->text().isEmpty());
}

TEST_F(PantallaTraspasoDirecto, DestinoDesconocido) {
  auto* p = Abra(kBolsa);
  EncoleVacio();
  p->txtdep_com->setText(QStringLiteral("NADIE"));
  TraspasoDirecto::SalgaDepositanteDestino(p->txtdep_com, p->txtsuc_com);
  EXPECT_EQ(Lotes().back(), "select nem_suc from marbo..CEDEPOSI where nem_dep = 'NADIE'");
  EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("El depositante NADIE NO Existe "));
  EXPECT_TRUE(p->txtdep_com->text().isEmpty());
  p->txtdep_com->setText(QStringLiteral("BOREA"));
  EncoleVacio();
  p->txtsuc_com->setText(QStringLiteral("SUR"));
  TraspasoDirecto::SalgaSucursalDestino(p->txtdep_com, p->txtsuc_com);
  EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("La sucursal SUR del depositante BOREA NO Existe "));
  p->txtdep_com->setText(QStringLiteral("BOREA"));
  // A participant with no branch isn't a complete target, so leaving the branch empty clears the
  // participant too. No answer is queued for this step.
  p->txtsuc_com->clear();
  TraspasoDirecto::SalgaSucursalDestino(p->txtdep_com, p->txtsuc_com);
  EXPECT_TRUE(p->txtdep_com->text().isEmpty());
}

// The motive goes as the whole code before " - ", never cut, and only when it is a number.
TEST(MotivoTraspasoDirecto, CodigoDeLaEntrada) {
  // "01" keeps its zero and "7" loses the padding, since the code is taken as text and trimmed.
  // "123" fills all three places and must come whole. An empty entry and the letters AB give an
  // empty code.
  const std::pair<const char*, const char*> casos[] = {
      {"01  - CAMBIO DE CUSTODIO", "01"}, {"7   - DONACION", "7"}, {"123 - SUCESION", "123"}, {"", ""},
      {"AB  - OTRO", ""}};
  QComboBox lista;
  for (const auto& [entrada, codigo] : casos) {
    lista.clear();
    lista.addItem(QString::fromUtf8(entrada));
    EXPECT_EQ(TraspasoDirecto::Motivo(&lista), QString::fromLatin1(codigo)) << entrada;
  }
}

// A macro-title is ticked alone: a second tick is refused with its message.
TEST_F(PantallaTraspasoDirecto, MacrotitulosUnoALaVez) {
  auto* p = Abra(kBolsa);
  Cargue(Verificada("1", "N", "S"), {FilaTitulo("", "0", "000240"), FilaTitulo("", "0", "000241")});
  auto& m = p->TITCUPGRID->Modelo();
  // The tick goes through the model with the check role, as a click in the view does, so the
  // screen's rule can refuse it. FijeTexto, used in other tests, writes the cell directly. The
  // false on the second row is that refusal, and its cell stays at "0".
  EXPECT_TRUE(m.setData(m.index(0, CETRADEP::kMarca), Qt::Checked, Qt::CheckStateRole));
  EXPECT_FALSE(m.setData(m.index(1, CETRADEP::kMarca), Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(p->TITCUPGRID->Texto(1, CETRADEP::kMarca), "0");
  EXPECT_EQ(Cajas(), (std::vector<QString>{"QUADRIS SENTORIA S.A.|Los macrotítulos deben ser traspasados uno a la vez"}));
  bool impedir = false;
  impedir = false;
  // The screen answers this signal through `impedir`, passed by reference: true forbids the edit.
  // Unticking must be allowed, or the one macro-title ticked could never be changed for another.
  emit p->TITCUPGRID->AntesDeEditar(0, CETRADEP::kMarca, impedir);  // unticking the one ticked
  EXPECT_FALSE(impedir);
  Estado(1);
  emit p->TITCUPGRID->AntesDeEditar(0, CETRADEP::kMarca, impedir);  // the buyer never ticks
  EXPECT_TRUE(impedir);
}

}  // namespace traspaso_directo_test_cpp

namespace traspaso_directo_test_cpp {

// Aceptar clicked with the cursor still in the stock exchange's date: the box is left first. A
// date typed "03022026" is sent as written on leaving, "03/02/2026"; an impossible one gets the
// box's message, the cursor stays in the box and nothing is sent.
TEST_F(PantallaTraspasoDirecto, AceptarDejaPrimeroLaFechaDeBolsa) {
  // The date typed as 03022026 is day, month and year, so it goes as '20260203'. The rest is an
  // acceptance in 305: a null observation, the motive at index 1, and @cupon = 0 although the
  // verification says T.
  const std::string traspaso =
      " exec marbo..sp_CUST_trd_traspaso  @usuario = 'OPERADOR', @sistema = 'VORTA', @forma = 'CETRADEP', "
      "@empresa = 'KTL', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '000000078001', @fec_ope = '20260115', "
      "@dep_com = 'BOREA', @suc_com = 'BOREA', @macro_marbo = 0, @monto_macro_sale = 0.0, @cupon = 0, "
      "@nem_ins = 'BONO', @cod_est = '305', @ope_bol = '000000012345', @fec_bol = '20260203', @observa = null, "
      "@IdMotivo = 1";
  const struct {
    const char* fecha;
    Textos enviados;
    std::vector<QString> cajas;
  } casos[] = {
      {"03022026", {" exec marbo..sp_CUST_marca  ", traspaso}, {}},
      {"31022026", {}, {"QUADRIS SENTORIA S.A.|Fecha digitada es inválida"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.fecha);
    auto* p = Abra(kBolsa);
    Estado(1);
    Cargue(Verificada("0", "T", "N"), {FilaTitulo("X", "78001", "001039")});
    p->cmbMotivo->setCurrentIndex(1);
    p->txt_opebolsa->setText(QStringLiteral("000000012345"));
    // Focus moves between boxes only in an active window, so this test shows it and waits for it.
    // The other tests call the handler directly, which would never make the date box lose the
    // cursor.
    p->show();
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    p->txt_fecha->setFocus(Qt::MouseFocusReason);
    p->txt_fecha->setText(QString::fromLatin1(k.fecha));
    EncoleVacio();  // the page's marks taken
    const std::size_t antes = Lotes().size(), avisos = mensajes_.Cajas().size();
    // A real click is needed: it takes the cursor out of the date first, and the check on leaving
    // decides whether the acceptance goes on. With 31022026 there is no such day, so the box
    // appears and the click sends nothing.
    QTest::mouseClick(p->CmdAceptar, Qt::LeftButton);
    Textos enviados;
    const Textos lotes = Lotes();
    for (std::size_t i = antes; i < lotes.size(); ++i) enviados.push_back(lotes[i]);
    std::vector<QString> dichos;
    for (std::size_t i = avisos; i < mensajes_.Cajas().size(); ++i)
      dichos.push_back(mensajes_.Cajas()[i].titulo + "|" + mensajes_.Cajas()[i].texto);
    EXPECT_EQ(dichos, k.cajas);
    if (k.enviados.empty()) {
      EXPECT_EQ(enviados, Textos{});
      EXPECT_EQ(QApplication::focusWidget(), p->txt_fecha);
    } else {
      // The marking is checked by its first 28 characters and the transfer whole. The ASSERT on
      // the count comes first because both are read by index.
      ASSERT_EQ(enviados.size(), 2u);
      EXPECT_EQ(enviados[0].substr(0, 28), k.enviados[0]);
      EXPECT_EQ(enviados[1], k.enviados[1]);
    }
    p_.reset();
  }
}

}  // namespace traspaso_directo_test_cpp
