#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QLineEdit>

#include "foundation/FormaConsulta.h"
#include "foundation/tests/ConexionInstalada.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "testing/ConexionGuionada.h"
#include "testing/ServiciosGuionados.h"

namespace cla_consulta_test_cpp {

// A small pick list of banks: code and amount as search fields.
class ListaBancos : public FormaConsulta {
 public:
  ListaBancos() {
    setObjectName(QStringLiteral("CIAYBANC"));
    setWindowTitle(QStringLiteral("Bancos"));
    txtCodigo = new QLineEdit(this);
    txtMonto = new QLineEdit(this);
    grdBancos = new plataforma::Cuadricula(this);
    barra = new plataforma::BarraEstado(1, this);
    botones = new plataforma::BarraHerramientas(this);
    for (const char* clave : {"limpiar", "buscar", "escoger", "salir"})
      botones->AgregueBoton(QString::fromLatin1(clave), QString());
    auto& m = fConsulta;
    m.Sql_columnas = QStringLiteral("b.nem_ban,b.des_ban");
    m.Sql_fuente = QStringLiteral("marbo..CEBANCAN b");
    m.Sql_condicion_fija = QStringLiteral("b.activo='S'");
    m.Sql_join = QStringLiteral("b.nem_ban=c.nem_ban");
    m.Sql_orden = QStringLiteral("b.nem_ban");
    m.forma = this;
    m.Cuadricula = grdBancos;
    m.BarraEstado = barra;
    m.BarraMenu = botones;
    Agregue(txtCodigo, "nem_ban", "C", "Código");
    Agregue(txtMonto, "monto", "N", "Monto");
    m.InicioClase();
    m.ConecteForma();
  }
  void conDevuelvaValores() override {
    elegido = grdBancos->Texto(grdBancos->FilaActual(), 0);
  }

  QLineEdit* txtCodigo;
  QLineEdit* txtMonto;
  plataforma::Cuadricula* grdBancos;
  plataforma::BarraEstado* barra;
  plataforma::BarraHerramientas* botones;
  QString elegido;

 private:
  void Agregue(QLineEdit* caja, const char* campo, const char* tipo, const char* descripcion) {
    claCampoConsulta& c = fConsulta.AgregueCampo();
    c.Objeto = caja;
    c.Campo = QString::fromLatin1(campo);
    c.letra = QStringLiteral("b");
    c.FijeTipo(QString::fromLatin1(tipo));
    c.descripcion = QString::fromUtf8(descripcion);
  }
};

struct MotorConsulta : ::testing::Test {
  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  ListaBancos lista;
};

TEST_F(MotorConsulta, BusquedaArmaLaSentenciaYLlenaLaCuadricula) {
  lista.txtCodigo->setText(QStringLiteral("ABC"));
  conexion->EncoleFilas({"nem_ban", "des_ban"}, {{"ABC", "Banco ABC"}, {"ABD", "Banco ABD"}});
  lista.fConsulta.Menu(QStringLiteral("Buscar"));
  const std::string esperado =
      "select b.nem_ban,b.des_ban\r\n"
      " from marbo..CEBANCAN b\r\n"
      " where b.activo='S' and lower(b.nem_ban)='abc' and b.nem_ban=c.nem_ban\r\n"
      " order by b.nem_ban\r\n";
  ASSERT_EQ(conexion->Lotes().size(), 1u);
  EXPECT_EQ(conexion->Lotes()[0], esperado);
  EXPECT_EQ(lista.fConsulta.Sql_ultima_consulta.toStdString(), esperado);
  EXPECT_EQ(lista.grdBancos->CantidadFilas(), 2);
  EXPECT_EQ(lista.grdBancos->Texto(1, 1), QStringLiteral("Banco ABD"));
  EXPECT_TRUE(mensajes.Cajas().empty());
  EXPECT_EQ(lista.barra->TextoPanel(1), QString());
  EXPECT_EQ(lista.barra->TextoPanel(2), QStringLiteral("ciaybanc"));
}

TEST_F(MotorConsulta, AgrupadoTeniendoYSinCondiciones) {
  auto& m = lista.fConsulta;
  m.Sql_condicion_fija.clear();
  m.Sql_join.clear();
  m.Sql_orden.clear();
  m.Sql_agrupado = QStringLiteral("b.nem_ban");
  m.Sql_teniendo = QStringLiteral("count(*)>1");
  bool avise = false;
  m.EjecuteBusqueda(avise);
  EXPECT_EQ(conexion->UltimoLote(),
            "select b.nem_ban,b.des_ban\r\n from marbo..CEBANCAN b\r\n group by b.nem_ban\r\n"
            " having count(*)>1\r\n");
  EXPECT_TRUE(mensajes.Cajas().empty());  // no rows, no warning asked
}

TEST_F(MotorConsulta, SinFilasAvisaConElTituloDeLaForma) {
  lista.fConsulta.Menu(QStringLiteral("buscar"));
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, QStringLiteral("No hay registros que cumplan el criterio de búsqueda"));
  EXPECT_EQ(mensajes.Cajas()[0].titulo, QStringLiteral("Bancos"));
}

TEST_F(MotorConsulta, ValorMaloDetieneLaBusqueda) {
  lista.txtMonto->setText(QStringLiteral("12a"));
  lista.fConsulta.Menu(QStringLiteral("buscar"));
  EXPECT_TRUE(conexion->Lotes().empty());
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{QStringLiteral(
                                   "El campo [Monto] debe contener solo caracteres numéricos y los símbolos >, <, / o ~")});
  EXPECT_EQ(mensajes.Cajas()[0].titulo, QString());
}

TEST_F(MotorConsulta, LimpiarDejaCeroEnLosNumericos) {
  lista.txtCodigo->setText(QStringLiteral("x"));
  lista.fConsulta.Menu(QStringLiteral("LIMPIAR"));
  EXPECT_EQ(lista.txtCodigo->text(), QString());
  EXPECT_EQ(lista.txtMonto->text(), QStringLiteral("0"));
  lista.fConsulta.Menu(QStringLiteral("buscar"));
  EXPECT_NE(conexion->UltimoLote().find("and b.monto=0 and"), std::string::npos);
}

TEST_F(MotorConsulta, Escoger) {
  lista.fConsulta.Menu(QStringLiteral("escoger"));
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{QStringLiteral("No hay ningún dato para escoger")});
  EXPECT_EQ(lista.result(), 0);

  conexion->EncoleFilas({"nem_ban", "des_ban"}, {{"ABC", "Banco ABC"}, {"XYZ", "Banco XYZ"}});
  lista.fConsulta.Menu(QStringLiteral("buscar"));
  lista.grdBancos->FijeFilaActual(-1);
  lista.fConsulta.Menu(QStringLiteral("escoger"));
  EXPECT_EQ(mensajes.Textos().back(), QStringLiteral("Deberá escoger el registro en la cuadrícula"));
  EXPECT_TRUE(lista.elegido.isEmpty());

  lista.grdBancos->FijeFilaActual(1);
  lista.fConsulta.Menu(QStringLiteral("escoger"));
  EXPECT_EQ(lista.elegido, QStringLiteral("XYZ"));
  EXPECT_EQ(lista.result(), QDialog::Accepted);
}

TEST_F(MotorConsulta, TipoDeCampoDeConsulta) {
  claCampoConsulta c;
  const struct {
    const char* dado;
    const char* tipo;
  } casos[] = {{" n ", "N"}, {"ts", "TS"}, {"char", "C"}, {"e", "C"}, {"fecha", "C"}, {"f", "F"}};
  for (const auto& k : casos) {
    c.FijeTipo(QString::fromLatin1(k.dado));
    EXPECT_EQ(c.Tipo(), QString::fromLatin1(k.tipo)) << k.dado;
  }
  c.FijeTipo(QStringLiteral("ts"));
  c.FijeNulo(false);
  EXPECT_TRUE(c.Nulo());
}

TEST_F(MotorConsulta, ConecteFormaLlevaLaBarraAlMotor) {
  conexion->EncoleFilas({"nem_ban", "des_ban"}, {{"ABC", "Banco ABC"}});
  lista.botones->Boton(QStringLiteral("buscar"))->trigger();
  EXPECT_EQ(lista.grdBancos->CantidadFilas(), 1);
  lista.show();
  lista.botones->Boton(QStringLiteral("salir"))->trigger();
  EXPECT_EQ(lista.result(), QDialog::Rejected);
  EXPECT_FALSE(lista.isVisible());
  EXPECT_TRUE(lista.elegido.isEmpty());
}

TEST_F(MotorConsulta, DobleClicEscogeSalvoQueSeApague) {
  conexion->EncoleFilas({"nem_ban", "des_ban"}, {{"ABC", "Banco ABC"}, {"XYZ", "Banco XYZ"}});
  lista.fConsulta.Menu(QStringLiteral("buscar"));
  lista.grdBancos->FijeFilaActual(1);
  lista.pAcepteDblClick = false;
  emit lista.grdBancos->DobleClic(1);
  EXPECT_TRUE(lista.elegido.isEmpty());
  lista.pAcepteDblClick = true;
  emit lista.grdBancos->DobleClic(1);
  EXPECT_EQ(lista.elegido, QStringLiteral("XYZ"));
  EXPECT_EQ(lista.result(), QDialog::Accepted);
}

TEST_F(MotorConsulta, BuscaAlMostrarseSoloSiSePidio) {
  lista.show();
  lista.hide();
  EXPECT_TRUE(conexion->Lotes().empty());

  ListaBancos pedida;
  pedida.fConsulta.InicieConBusqueda = true;
  pedida.txtCodigo->setText(QStringLiteral("ZZZ"));  // the caller's preset applies
  conexion->EncoleFilas({"nem_ban", "des_ban"}, {});
  pedida.show();
  ASSERT_EQ(conexion->Lotes().size(), 1u);
  EXPECT_NE(conexion->UltimoLote().find("lower(b.nem_ban)='zzz'"), std::string::npos);
  EXPECT_TRUE(mensajes.Cajas().empty());  // no rows, no box
  pedida.hide();
  pedida.show();
  EXPECT_EQ(conexion->Lotes().size(), 1u);  // once, on the first showing
}

}  // namespace cla_consulta_test_cpp
