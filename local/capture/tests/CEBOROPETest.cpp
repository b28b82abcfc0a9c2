// The deletion of typed titles on the scripted connection: its checks and boxes, the statements
// of one transaction that delete exactly the headers chosen (generated titles left out), and the
// audit text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "local/capture/CEBOROPE.h"
#include "local/movements/SeleccionEntregas.h"
#include "platform/ui/Mensajes.h"
#include "shell/tests/EntornoConsola.h"

namespace ceborope_test_cpp {

using Textos = std::vector<std::string>;

const std::string kSeleccion =
    "select distinct a.num_ope into #CEBOROPE from marbo..CEDETITU a, marbo..CETITULO b, marbo..CEOPENDI c where "
    "convert(int, b.est_tit) = 0 and a.num_ope = c.num_ope and b.num_ope = c.num_ope and c.ind_fue = '3'";
const std::string kGenerados =
    " and not exists (select * from marbo..CEINSVAL g where g.nem_emi = c.nem_emi and g.nem_ins = c.nem_ins and "
    "g.gen_tit = 'S')";
const std::string kEstas = " where num_ope in (select num_ope from #CEBOROPE)";
const std::string kBitacora =
    "insert into bursatil..GEBITACO (sistema,cod_pro,fecha,hora,nemo_emp,usuario,datos) values ('MARBO','CEBOROPE',"
    "getdate(),substring(convert(char(8),getdate(),108),1,2)+substring(convert(char(8),getdate(),108),4,2)+"
    "substring(convert(char(8),getdate(),108),7,2),'KTL','OPERADOR','";

class PantallaBorrado : public pruebas::EntornoConsola {
 protected:
  void SetUp() override {
    EntornoConsola::SetUp();
    gLineaComandos = QStringLiteral("-uOPERADOR -tKTL -eKTL -iBOLSA");
    p_ = std::make_unique<CEBOROPE>();
  }
  void TearDown() override {
    p_.reset();
    EntornoConsola::TearDown();
  }
  SeleccionEntregas& S() { return *p_->Seleccion; }
  void Depal() {
    S().txtDep_Vendedor->setText("DEPAL");
    S().txtSuc_Venta->setText("DEPAL");
  }
  std::vector<QString> Cajas() const {
    std::vector<QString> t;
    for (const auto& c : mensajes_.Cajas()) t.push_back(c.titulo + "|" + c.texto);
    return t;
  }
  static Textos Transaccion(const std::string& condiciones) {
    return {"begin transaction",
            kSeleccion + condiciones + kGenerados,
            "delete marbo..CEDETITU" + kEstas,
            "update marbo..CEOPENDI set sal_pen = val_fa" + kEstas,
            "update marbo..CEOPEDEN set tit_dig = '0000'" + kEstas,
            "delete marbo..CETITULO" + kEstas + " and est_tit = '000'",
            "drop table #CEBOROPE",
            "commit transaction"};
  }
  std::unique_ptr<CEBOROPE> p_;
};

// One operation: its number alone is the audit text; then the screen is reset without a box.
TEST_F(PantallaBorrado, BorraUnaOperacion) {
  Depal();
  S().ckMP->setChecked(true);
  S().ckMS->setChecked(true);
  S().txtNum_Operacion->setText("202601207402");
  mensajes_.Responda(plataforma::vbYes);
  p_->CmdAceptar_Click();
  Textos esperados = Transaccion(" and a.pue_ven = 'DEPAL' and a.suc_ven = 'DEPAL' and a.num_ope = '202601207402'");
  esperados.push_back(kBitacora + "num_ope=''202601207402''')");
  EXPECT_EQ(Lotes(), esperados);
  EXPECT_EQ(Cajas(), std::vector<QString>{"Borrado Títulos|Esta seguro que desea BORRAR los Títulos y Cupones Digitados?"});
  EXPECT_EQ(S().txtDep_Vendedor->text(), "");
}

// Each statement failing, at once or after its first result: rolled back, only the server's box,
// no audit row and the choice kept.
TEST_F(PantallaBorrado, CadaSentenciaFallidaDeshaceTodo) {
  PruebeCadaFalla(
      {}, Transaccion(" and a.pue_ven = 'DEPAL' and a.suc_ven = 'DEPAL' and a.num_ope = '202601207402'"),
      [this] {
        Depal();
        S().ckMP->setChecked(true);
        S().ckMS->setChecked(true);
        S().txtNum_Operacion->setText("202601207402");
        mensajes_.Responda(plataforma::vbYes);
      },
      [this] { p_->CmdAceptar_Click(); },
      [this](const std::vector<QString>& cajas) {
        EXPECT_EQ(cajas, (std::vector<QString>{"Esta seguro que desea BORRAR los Títulos y Cupones Digitados?",
                                               kLlaveDuplicada}));
        EXPECT_EQ(S().txtNum_Operacion->text(), "202601207402");
      });
}

// All operations of an issuer in the primary market; with no market ticked the blank market.
TEST_F(PantallaBorrado, TodasConMercado) {
  const struct {
    bool emisor, mp, ms;
    const char* condiciones;
    const char* datos;
  } casos[] = {
      {true, true, false, " and c.ind_mer = 'P' and a.nem_emi = 'FENIX'", ",mercado''P''nem_emi = ''FENIX''"},
      {false, false, false, " and c.ind_mer = ' ' and a.pue_ven = 'DEPAL' and a.suc_ven = 'DEPAL'",
       ",mercado'' '',pue_ven =''DEPAL'',suc_ven = ''DEPAL''"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.datos);
    p_->LimpiePantalla();
    if (c.emisor) {
      S().ElijaEmisor();
      S().txtNm_Emisor->setText("FENIX");
    } else {
      Depal();
    }
    S().ckMP->setChecked(c.mp);
    S().ckMS->setChecked(c.ms);
    S().ckTodas->setChecked(true);
    mensajes_.Responda(plataforma::vbYes);
    const auto antes = Lotes().size();
    p_->CmdAceptar_Click();
    Textos esperados = Transaccion(c.condiciones);
    esperados.push_back(kBitacora + c.datos + "')");
    const Textos l = Lotes();
    EXPECT_EQ(Textos(l.begin() + static_cast<long>(antes), l.end()), esperados);
  }
}

TEST_F(PantallaBorrado, ChequeosSinEscribir) {
  struct Caso {
    const char* nombre;
    std::function<void()> prepare;
    const char* caja;  // empty: a beep only
  };
  const Caso casos[] = {
      {"todas y una", [this] { Depal(), S().ckTodas->setChecked(true), S().txtNum_Operacion->setText("202601207402"); },
       "MARBO|No puede borrar todas las operaciones y una especifica "},
      {"sin sucursal", [this] { S().txtDep_Vendedor->setText("DEPAL"), S().ckTodas->setChecked(true); }, ""},
      {"sin número", [this] { Depal(); }, ""},
      {"todas con ceros", [this] { Depal(), S().ckTodas->setChecked(true), S().txtNum_Operacion->setText("000000000000"); },
       "Sentoria|No debería marcar Todas las operaciones y digitar un número "},
      {"emisor en secundario",
       [this] {
         S().ElijaEmisor(), S().txtNm_Emisor->setText("FENIX"), S().ckMS->setChecked(true), S().ckTodas->setChecked(true);
       },
       "VORTA| Un emisor puede borrar títulos únicamente en M.P."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    p_->LimpiePantalla();
    c.prepare();
    const auto cajas = mensajes_.Cajas().size();
    const int beeps = mensajes_.Beeps();
    p_->CmdAceptar_Click();
    EXPECT_EQ(mensajes_.Beeps(), beeps + 1);
    if (*c.caja) {
      ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
      EXPECT_EQ(Cajas().back(), QString::fromUtf8(c.caja));
    } else {
      EXPECT_EQ(mensajes_.Cajas().size(), cajas);
    }
  }
  EXPECT_TRUE(Lotes().empty());
}

// An operation whose titles are generated is refused in the number box; the lock of "all".
TEST_F(PantallaBorrado, NumeroConTitulosGeneradosYTodas) {
  EncoleValor("TP");
  S().txtNum_Operacion->setText("202601200100");
  QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(S().txtNum_Operacion, &sale);
  EXPECT_EQ(Lotes(), Textos{"select a.nem_ins from marbo..CEOPENDI a, marbo..CEINSVAL b where num_ope = "
                            "'202601200100' and a.nem_emi = b.nem_emi and a.nem_ins = b.nem_ins and b.gen_tit = 'S'"});
  EXPECT_EQ(Cajas().back(), "Sentoria| No puede eliminar títulos y cupones digitados en esta operación, ya que son "
                            "generados automáticamente");
  EXPECT_EQ(S().txtNum_Operacion->text(), "");
  S().txtNum_Operacion->setText("1");
  S().MarqueTodas(true);
  EXPECT_EQ(S().txtNum_Operacion->text(), "");
  EXPECT_FALSE(S().txtNum_Operacion->isEnabled());
  S().MarqueTodas(false);
  EXPECT_TRUE(S().txtNum_Operacion->isEnabled());
}

}  // namespace ceborope_test_cpp
