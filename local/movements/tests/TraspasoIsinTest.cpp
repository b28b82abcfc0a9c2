// The direct transfer by ISIN on the scripted connection: the load, the amount typed per row,
// the presentation of the marked rows, the acceptance and the return of every row, and the
// target refused when it is the holder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "local/movements/CEDEVTRA.h"
#include "local/movements/CETRAISI.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/GeUsuMan.h"
#include "shell/tests/EntornoConsola.h"
#include "testing/Geometria.h"

namespace traspaso_isin_test_cpp {

using Textos = std::vector<std::string>;

const char* const kBolsa = "-uOPERADOR -tKTL -eKTL -iBOLSA";
const char* const kAldeb = "-uCORREDOR -tALDEB -eALDEB -iPUEST";
const std::string kCarga =
    " exec marbo..sp_CUST_tri_obtiene_operacion  @forma = 'CETRAISI', @usuario = 'OPERADOR', @nem_dep = 'ALDEB', "
    "@nem_suc = 'ALDEB', @dep_com = 'BOREA', @suc_com = 'BOREA', @num_isi = 'KTMHAC078107', @empresa = 'KTL', "
    "@cod_est = '";

// One row of the load: mark, operation, date, title, coupon, amortisation, conse, face value,
// -, account, custody, sub-custody, place, indicator, target, new number, motive.
std::vector<std::string> Fila(const std::string& marca, const std::string& operacion, const std::string& monto) {
  return {marca, operacion, "15/01/2026", "000000780501", "000000000000", "000000000000", "001", monto, "",
          "000505", "QVD", "QVD", "MARBO", "N", "BOREA", "BOREA", "", "01"};
}

class PantallaTraspasoIsin : public pruebas::EntornoConsola {
 protected:
  CETRAISI* Abra(const char* linea, int estado) {
    gLineaComandos = QString::fromLatin1(linea);
    if (QString::fromLatin1(linea).contains("PUEST")) EncoleValor("3");
    conexion_->EncoleFilas({"c", "d"}, {{"300", "Presentación"}, {"305", "Aceptación"}, {"310", "Realizado"}});
    conexion_->EncoleFilas({"c", "d"}, {{"01", "CAMBIO DE CUSTODIO"}, {"02", "CAMBIO DE PUESTO DE BOLSA"}});
    p_.reset(CETRAISI::Abra());
    p_->cbocod_est->setCurrentIndex(estado);
    p_->CambieEstado();
    return p_.get();
  }
  void Cargue(const std::vector<std::vector<std::string>>& filas) {
    if (p_->txtnem_dep->isEnabled()) p_->txtnem_dep->setText("ALDEB"), p_->txtnem_suc->setText("ALDEB");
    p_->txtcod_emi->setText("KTMHAC078107");
    p_->txtdep_com->setText("BOREA");
    p_->txtsuc_com->setText("BOREA");
    conexion_->EncoleFilas(std::vector<std::string>(18, "c"), filas);
    p_->CargueTraspasos();
  }
  void Observe() {
    modales_.Guione(QStringLiteral("CEDEVTRA"), [](QDialog& d) {
      auto& o = static_cast<CEDEVTRA&>(d);
      o.txtobserva->setText(QStringLiteral("por isin"));
      o.CmdAceptar_Click();
      return d.result();
    });
  }
  std::vector<QString> Cajas() const {
    std::vector<QString> t;
    for (const auto& c : mensajes_.Cajas()) t.push_back(c.texto);
    return t;
  }
  void TearDown() override {
    p_.reset();
    EntornoConsola::TearDown();
  }
  std::unique_ptr<CETRAISI> p_;
};

// Loading twice shows each row once; the first row names the target and the motive.
TEST_F(PantallaTraspasoIsin, CargaDosVeces) {
  auto* p = Abra(kBolsa, 0);
  p->CargueTraspasos();
  EXPECT_EQ(Cajas(), std::vector<QString>{"Debe digitar el Depositante"});
  Cargue({Fila("", "202601207805", "100000.00"), Fila("", "202601207806", "250000.00")});
  Cargue({Fila("", "202601207805", "100000.00"), Fila("", "202601207806", "250000.00")});
  EXPECT_EQ(Lotes().back(), kCarga + "300'");
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 2);
  EXPECT_EQ(p->TITCUPGRID->Texto(1, CETRAISI::kOperacion), "202601207806");
  EXPECT_EQ(p->TITCUPGRID->Texto(1, CETRAISI::kMonto), "250000.00");
  EXPECT_EQ(p->TITCUPGRID->Texto(1, CETRAISI::kCuenta), "000505");
  EXPECT_EQ(p->cmbMotivo->currentText(), QStringLiteral("01  - CAMBIO DE CUSTODIO"));
}

// An amount above the face value puts the face value back; zero asks for one; a valid one marks.
TEST_F(PantallaTraspasoIsin, MontoPorFila) {
  auto* p = Abra(kBolsa, 0);
  Cargue({Fila("", "202601207805", "100000.00")});
  const struct {
    const char* monto;
    const char* queda;
    const char* marca;
    const char* caja;
  } casos[] = {
      {"100000.01", "100000.00", "0", "El monto a traspasar no puede ser mayor al disponible"},
      {"0", "0", "0", "Debe digitar el valor facial"},
      {"40000", "40000", "1", nullptr},
  };
  auto& m = p->TITCUPGRID->Modelo();
  for (const auto& k : casos) {
    SCOPED_TRACE(k.monto);
    const size_t antes = mensajes_.Cajas().size();
    m.setData(m.index(0, CETRAISI::kMonto), QString::fromLatin1(k.monto), Qt::EditRole);
    EXPECT_EQ(p->TITCUPGRID->Texto(0, CETRAISI::kMonto), k.queda);
    EXPECT_EQ(p->TITCUPGRID->Texto(0, CETRAISI::kMarca), k.marca);
    EXPECT_EQ(mensajes_.Cajas().size(), antes + (k.caja ? 1 : 0));
    if (k.caja) {
      EXPECT_EQ(mensajes_.Cajas().back().texto, QString::fromUtf8(k.caja));
    }
  }
}

// The seller sends the marked rows only; the buyer every row, marked or not.
TEST_F(PantallaTraspasoIsin, FilasEnviadasSegunElEstado) {
  const std::string cola = ", @hilera2 = null, @hilera3 = null, @hilera4 = null, @hilera5 = null, @hilera6 = null, "
                           "@hilera7 = null, @hilera8 = null, @hilera9 = null, @hilera10 = null, @hilera11 = null, "
                           "@hilera12 = null, @hilera13 = null, @hilera14 = null, @hilera15 = null, @hilera16 = null, "
                           "@hilera17 = null";
  const std::string e5 = "20260120780520260115000000780501001000000000000100000.00";
  const std::string e6 = "20260120780620260115000000780501001000000000000250000.00";
  const std::string inicio =
      "@usuario = 'OPERADOR', @sistema = 'VORTA', @forma = 'CETRAISI', @empresa = 'KTL', @nem_dep = 'ALDEB', "
      "@nem_suc = 'ALDEB', @dep_com = 'BOREA', @suc_com = 'BOREA', @cod_est = '";
  {
    auto* p = Abra(kBolsa, 0);
    Cargue({Fila("", "202601207805", "100000.00"), Fila("", "202601207806", "250000.00")});
    p->TITCUPGRID->FijeTexto(1, CETRAISI::kMarca, "1");
    Observe();
    conexion_->EncoleFilas({"r"}, {{"0"}});
    p->CmdAceptar_Click();
    EXPECT_EQ(Lotes().back(), " exec marbo..sp_CUST_tri_traspaso  " + inicio + "300', @hilera1 = '" + e6 + "'" + cola +
                                  ", @cuantos = '001', @observa = 'por isin', @IdMotivo = 01");
    EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 0);  // done: the state starts again
    EXPECT_TRUE(p->BarraAvisos->TextoPanel(1).startsWith("Traspaso directo presentado: 1 título(s) del ISIN"))
        << p->BarraAvisos->TextoPanel(1).toStdString();
  }
  {
    auto* p = Abra(kBolsa, 1);
    Cargue({Fila("X", "202601207805", "100000.00"), Fila("", "202601207806", "250000.00")});
    conexion_->EncoleFilas({"r"}, {{"0"}});
    p->CmdAceptar_Click();
    EXPECT_TRUE(mensajes_.Cajas().empty());
    EXPECT_EQ(Lotes().back(), " exec marbo..sp_CUST_tri_efectuar_traspaso  " + inicio + "305', @hilera1 = '" + e5 +
                                  e6 + "'" + cola + ", @cuantos = '002', @observa = null");
    EXPECT_TRUE(p->BarraAvisos->TextoPanel(1).startsWith("Traspaso directo aceptado: 2 título(s) del ISIN"))
        << p->BarraAvisos->TextoPanel(1).toStdString();
  }
}

// The return by ISIN deletes with the screen's state and the observation, both in one transaction.
TEST_F(PantallaTraspasoIsin, DevolucionPorIsin) {
  auto* p = Abra(kBolsa, 1);
  Cargue({Fila("X", "202601207805", "100000.00")});
  mensajes_.Responda(plataforma::vbYes);
  Observe();
  conexion_->EncoleFilas({}, {});
  conexion_->EncoleFilas({"r"}, {{"0"}});
  conexion_->EncoleFilas({"r"}, {{"0"}});
  p->cmddevuelve_Click();
  const Textos todos = Lotes();
  ASSERT_GE(todos.size(), 4u);
  const std::string argumentos =
      "@usuario = 'OPERADOR', @sistema = 'VORTA', @forma = 'CETRAISI', @empresa = 'KTL', @nem_dep = 'ALDEB', "
      "@nem_suc = 'ALDEB', @dep_com = 'BOREA', @suc_com = 'BOREA', @cod_est = '305', @hilera1 = "
      "'20260120780520260115000000780501001000000000000100000.00', @hilera2 = null, @hilera3 = null, @hilera4 = null, "
      "@hilera5 = null, @hilera6 = null, @hilera7 = null, @hilera8 = null, @hilera9 = null, @hilera10 = null, "
      "@hilera11 = null, @hilera12 = null, @hilera13 = null, @hilera14 = null, @hilera15 = null, @hilera16 = null, "
      "@hilera17 = null, @cuantos = '001', @observa = 'por isin'";
  EXPECT_EQ(Textos(todos.end() - 4, todos.end()),
            (Textos{"begin transaction", " exec marbo..sp_CUST_tri_devolver  " + argumentos,
                    " exec marbo..sp_CUST_tri_borrar  " + argumentos, "commit transaction"}));
}

// A participant may not name himself as the target at the branch; a central user may there, and
// is refused at the transfer.
TEST_F(PantallaTraspasoIsin, DestinoIgualAlTenedor) {
  auto* p = Abra(kAldeb, 0);
  EXPECT_FALSE(p->txtnem_dep->isEnabled());
  p->txtdep_com->setText("ALDEB");
  p->txtsuc_com->setText("ALDEB");
  p->SalgaSucursalDestino();
  EXPECT_EQ(Cajas(), std::vector<QString>{"No se puede hacer traspaso al mismo Depositante"});
  EXPECT_TRUE(p->txtdep_com->text().isEmpty());

  p = Abra(kBolsa, 0);
  Cargue({Fila("", "202601207805", "100000.00")});
  p->TITCUPGRID->FijeTexto(0, CETRAISI::kMarca, "1");
  p->txtdep_com->setText("ALDEB");
  p->txtsuc_com->setText("ALDEB");
  EncoleValor("ALDEB");
  const size_t antes = Lotes().size();
  p->SalgaSucursalDestino();
  EXPECT_EQ(Lotes().size(), antes + 1);  // only the branch looked up
  EXPECT_EQ(p->txtdep_com->text(), "ALDEB");
  p->CmdAceptar_Click();
  EXPECT_EQ(Cajas().back(), "El Depositante destino, no puede ser igual al Depositante origen, favor verifique");
  EXPECT_EQ(Lotes().size(), antes + 1);
}

// The indicator box shown by the load carries its label beside it.
TEST_F(PantallaTraspasoIsin, IndicadorRotulado) {
  auto* p = Abra(kBolsa, 0);
  pruebas::Disponga(*p);
  const QLabel* rotulo = pruebas::Rotulo(*p, p->txtindicador);
  ASSERT_NE(rotulo, nullptr);
  EXPECT_EQ(rotulo->text(), "Indicador");
  EXPECT_TRUE(pruebas::AlLado(rotulo, p->txtindicador));
}

}  // namespace traspaso_isin_test_cpp
