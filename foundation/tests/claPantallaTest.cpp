#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "foundation/Globales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/claPantalla.h"
#include "foundation/tests/ConexionInstalada.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CasillaVerificacion.h"
#include "platform/ui/Cuadricula.h"
#include "testing/ServiciosGuionados.h"

namespace cla_pantalla_test_cpp {

// A small maintenance screen of lots: key number, name, date, amount, active flag, row
// timestamp, and a display-only description.
class PantallaLotes : public QWidget, public FormaPantalla {
 public:
  explicit PantallaLotes(bool conBarraEstado = true) {
    setObjectName(QStringLiteral("CIMAPRUE"));
    setWindowTitle(QStringLiteral("Lotes"));
    txtLote = Caja("txtLote");
    txtNombre = Caja("txtNombre");
    txtFecha = Caja("txtFecha");
    txtMonto = Caja("txtMonto");
    chkActivo = new plataforma::CasillaVerificacion(QString(), this);
    chkActivo->setObjectName(QStringLiteral("chkActivo"));
    txtMarca = Caja("txtMarca");
    lblDescripcion = new QLabel(this);
    grdLotes = new plataforma::Cuadricula(this);
    barraMenu = new plataforma::BarraHerramientas(this);
    for (const char* clave : {"agregar", "modificar", "borrar", "buscar", "grabar", "vernover", "salir"})
      barraMenu->AgregueBoton(QString::fromLatin1(clave), QString());
    if (conBarraEstado) barraEstado = new plataforma::BarraEstado(1, this);
    imagenes.Agregue(QStringLiteral("ver"), QIcon());
    imagenes.Agregue(QStringLiteral("nover"), QIcon());

    auto& m = motor;
    m.forma = this;
    m.proceso = QStringLiteral("CIMAPRUE");
    m.BaseDatos = QStringLiteral("custodia");
    m.tabla = QStringLiteral("INT_LOTE");
    m.Sql_consulta_original = QStringLiteral("l.lote,l.nombre,convert(char(10),l.fecha,103),l.monto,l.activo,l.marca");
    m.Sql_fuente = QStringLiteral("custodia..INT_LOTE l");
    m.Sql_orden = QStringLiteral("l.lote");
    m.SP_alta = claPantalla::NombreProcedimiento(QStringLiteral("sp_alta_"), m.tabla);
    m.SP_baja = claPantalla::NombreProcedimiento(QStringLiteral("sp_baja_"), m.tabla);
    m.SP_cambio = claPantalla::NombreProcedimiento(QStringLiteral("sp_cambio_"), m.tabla);
    m.Cuadricula = grdLotes;
    m.BarraMenu = barraMenu;
    m.BarraEstado = barraEstado;
    m.JuegoImagenes = &imagenes;
    using enum claCampo::Bandera;
    constexpr unsigned kEditable = kPropio | kIncluible | kModificable | kConsultable;
    m.AgregueCampos({
        {txtLote, "l", "lote", "N", kLlave | kPropio | kIncluible | kConsultable, 1, "Número de lote"},
        {txtNombre, "l", "nombre", "C", kEditable | kObligatorio, 2, "Nombre"},
        {txtFecha, "l", "fecha", "F", kEditable | kNulo, 3, "Fecha"},
        {txtMonto, "l", "monto", "N", kEditable, 4, "Monto"},
        {chkActivo, "l", "activo", "L", kEditable, 5, "Activo"},
        {txtMarca, "l", "marca", "TS", kEditable | kNulo, 6, "Marca"},
        {lblDescripcion, {}, {}, "C", 0, 0, "Descripción"},
    });
    m.InicioClase();
    m.ConecteForma();
  }

  QWidget* Ventana() override { return this; }
  void manDefinaValoresFijos(ModoPantalla& modo) override { llamadas << "fijos:" + modo; }
  void manCalculeOtrosValores() override { llamadas << QStringLiteral("otros"); }
  void manLleneCamposVisibles() override { llamadas << "visibles:" + motor.modo; }
  void manValidarCampos(const ModoPantalla& modo) override {
    llamadas << "validar:" + modo;
    if (!errorValidar.isEmpty()) {
      motor.Hay_error = true;
      motor.Mensaje_error = errorValidar;
    }
  }
  void manCalcularAntesDeGrabar(const ModoPantalla& modo) override { llamadas << "calcular:" + modo; }

  // Puts rows in the grid as a search would have.
  void Filas(const std::vector<QStringList>& filas) {
    grdLotes->Limpie();
    grdLotes->FijeColumnas(6);
    for (const auto& f : filas) grdLotes->AgregueFila(f);
  }

  claPantalla motor;
  QLineEdit *txtLote, *txtNombre, *txtFecha, *txtMonto, *txtMarca;
  QCheckBox* chkActivo;
  QLabel* lblDescripcion;
  plataforma::Cuadricula* grdLotes;
  plataforma::BarraHerramientas* barraMenu;
  plataforma::BarraEstado* barraEstado = nullptr;
  plataforma::ListaImagenes imagenes;
  QStringList llamadas;
  QString errorValidar;

 private:
  QLineEdit* Caja(const char* nombre) {
    auto* c = new QLineEdit(this);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
  }
};

const std::vector<std::string> kColumnasLote = {"lote", "nombre", "fecha", "monto", "activo", "marca"};

struct MotorPantalla : ::testing::Test {
  MotorPantalla() { gLineaComandos = QStringLiteral("-uPEDRO -tKTL"); }
  std::string Auditoria(const std::string& antes, const std::string& despues) const {
    return "\r\n, @sistema='VORTA'\r\n, @cod_pro='CIMAPRUE'\r\n, @usuario=" +
           ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("u")).toStdString() +
           "\r\n, @nem_emp=" + ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("t")).toStdString() +
           "\r\n, @datos_antes=" + antes + "\r\n, @datos_despues=" + despues;
  }
  // The record of row `fila` read with the given answer row.
  void LeaFila(PantallaLotes& p, int fila, std::vector<std::string> valores) {
    conexion->EncoleFilas(kColumnasLote, {std::move(valores)});
    p.grdLotes->FijeFilaActual(fila);
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  PantallaLotes p;
};

TEST(claCampo, ReglasDeLasPropiedades) {
  claCampo c;
  EXPECT_EQ(c.Tipo(), QStringLiteral("C"));
  const struct {
    const char* dado;
    const char* tipo;
    bool nulo;
  } casos[] = {{"ts", "TS", true}, {"char", "C", false}, {" n", "N", false}, {"Fecha", "C", false}};
  for (const auto& k : casos) {
    claCampo f;
    f.FijeTipo(QString::fromLatin1(k.dado));
    EXPECT_EQ(f.Tipo(), QString::fromLatin1(k.tipo)) << k.dado;
    EXPECT_EQ(f.Nulo(), k.nulo) << k.dado;
  }
  c.Modificable = true;
  c.FijeNulo(true);
  c.FijeLlave(true);
  EXPECT_TRUE(c.Pertenece());
  EXPECT_FALSE(c.Modificable);
  EXPECT_FALSE(c.Nulo());
  c.FijeNulo(true);
  c.FijePertenece(false);
  EXPECT_FALSE(c.Nulo());
  EXPECT_TRUE(c.Pertenece());
  c.Modificable = true;  // a later setting may turn it on again
  EXPECT_TRUE(c.Modificable);
  c.FijeTipo(QStringLiteral("e"));
  EXPECT_FALSE(c.llave());
  EXPECT_FALSE(c.Pertenece());
  EXPECT_FALSE(c.Nulo());
}

TEST(claPantallaPreparacion, TablaDeCamposDaLasBanderasFinales) {
  using enum claCampo::Bandera;
  QLineEdit a, b, c, d, e, f;
  claPantalla m;
  m.tabla = QStringLiteral("INT_LOTE");
  m.AgregueCampos({
      {&a, "l", "lote", "N", kLlave | kPropio | kIncluible | kConsultable, 1, "Lote"},
      {&b, "l", "clave", "c", kLlave | kPropio | kModificable | kNulo, 2, "Clave que cambia"},
      {&c, "u", "nom_custodio", "C", kSinTabla | kConsultable, 0, "Custodio"},
      {&d, "l", "timestamp", "ts", kPropio, 0, "Marca"},
      {&e, "l", "aparte", "e", kPropio | kNulo, 0, "Excluido"},
      {&f, {}, {}, "C", 0, 0, "Sin columna"},
  });
  const struct {
    const char* tabla;
    const char* tipo;
    bool llave, pertenece, nulo, incluible, modificable, consultable;
  } esperados[] = {
      {"INT_LOTE", "N", true, true, false, true, false, true},
      {"INT_LOTE", "C", true, true, false, false, true, false},  // the row's modifiable holds
      {"", "C", false, false, false, false, false, true},
      {"INT_LOTE", "TS", false, true, true, false, false, false},
      {"INT_LOTE", "E", false, false, false, false, false, false},
      {"", "C", false, false, false, false, false, false},
  };
  ASSERT_EQ(m.Campo.size(), std::size(esperados));
  for (std::size_t i = 0; i < std::size(esperados); ++i) {
    const claCampo& k = *m.Campo[i];
    const auto& x = esperados[i];
    EXPECT_EQ(k.tabla, QString::fromLatin1(x.tabla)) << k.descripcion.toStdString();
    EXPECT_EQ(k.Tipo(), QString::fromLatin1(x.tipo)) << k.descripcion.toStdString();
    EXPECT_EQ(k.llave(), x.llave) << k.descripcion.toStdString();
    EXPECT_EQ(k.Pertenece(), x.pertenece) << k.descripcion.toStdString();
    EXPECT_EQ(k.Nulo(), x.nulo) << k.descripcion.toStdString();
    EXPECT_EQ(k.Incluible, x.incluible) << k.descripcion.toStdString();
    EXPECT_EQ(k.Modificable, x.modificable) << k.descripcion.toStdString();
    EXPECT_EQ(k.Consultable, x.consultable) << k.descripcion.toStdString();
  }
  EXPECT_EQ(m.Campo[0]->Objeto, &a);
  EXPECT_EQ(m.Campo[0]->letra, QStringLiteral("l"));
  EXPECT_EQ(m.Campo[1]->Orden_arreglo, 2);
  EXPECT_EQ(m.Campo[2]->Campo, QStringLiteral("nom_custodio"));
}

TEST(claPantallaPreparacion, IncluirOModificar) {
  claPantalla m;
  for (const auto& [modo, esperado] : {std::pair{"I", true}, {"M", true}, {"X", false}, {"B", false}, {"E", false}}) {
    m.modo = QString::fromLatin1(modo);
    EXPECT_EQ(m.I_o_M(), esperado) << modo;
  }
}

TEST(claPantallaPreparacion, AvanceDelBorradoMasivo) {
  const std::pair<std::pair<int, int>, const char*> casos[] = {
      {{1, 200}, "Eliminando registro 1 de 200 (.50%)"},
      {{1, 2}, "Eliminando registro 1 de 2 (50.00%)"},
      {{2, 3}, "Eliminando registro 2 de 3 (66.67%)"},
      {{1, 3}, "Eliminando registro 1 de 3 (33.33%)"},
      {{1, 8000}, "Eliminando registro 1 de 8000 (.01%)"},  // 0.0125%: the half goes up
      {{7, 7}, "Eliminando registro 7 de 7 (100.00%)"},
  };
  for (const auto& [cuenta, texto] : casos)
    EXPECT_EQ(claPantalla::AvanceBorrado(cuenta.first, cuenta.second), QString::fromLatin1(texto));
}

TEST(claPantallaPreparacion, NombresDeProcedimientos) {
  EXPECT_EQ(claPantalla::NombreProcedimiento("sp_alta_", "int_lote"), QStringLiteral("sp_alta_INT_LOTE"));
  EXPECT_EQ(claPantalla::NombreProcedimiento("sp_cambio_", "INT_DETALLE_RECIBO_REGISTRADO"),
            QStringLiteral("sp_cambio_INT_DETALLE_RECIBO_R"));
}

TEST_F(MotorPantalla, CambieAtributoAplicaLasReglas) {
  p.motor.Campo[1]->Modificable = true;
  EXPECT_TRUE(p.motor.CambieAtributo(QStringLiteral("NOMBRE"), QStringLiteral("llave"), true));
  EXPECT_FALSE(p.motor.Campo[1]->Modificable);
  EXPECT_TRUE(p.motor.CambieAtributo(QStringLiteral("nombre"), QStringLiteral("Modificable"), true));
  EXPECT_TRUE(p.motor.Campo[1]->Modificable);
  EXPECT_TRUE(p.motor.CambieAtributo(QStringLiteral("nombre"), QStringLiteral("nulo"), true));
  EXPECT_FALSE(p.motor.Campo[1]->Nulo());
  EXPECT_FALSE(p.motor.CambieAtributo(QStringLiteral("nombre"), QStringLiteral("color"), true));
  EXPECT_FALSE(p.motor.CambieAtributo(QStringLiteral("nada"), QStringLiteral("llave"), true));
}

TEST_F(MotorPantalla, InicioYBarraDeEstado) {
  EXPECT_EQ(p.motor.modo, QStringLiteral("X"));
  EXPECT_FALSE(p.txtNombre->isEnabled());
  EXPECT_EQ(p.barraEstado->CantidadPaneles(), 2);
  EXPECT_EQ(p.barraEstado->TextoPanel(2), QStringLiteral("cimaprue"));
  EXPECT_EQ(p.barraMenu->actions()[3]->toolTip(), QStringLiteral("Definir una búsqueda"));
  PantallaLotes sinBarra(false);
  sinBarra.motor.Anuncie(QStringLiteral("nada"));
  sinBarra.motor.Menu(QStringLiteral("agregar"));
  EXPECT_EQ(sinBarra.motor.modo, QStringLiteral("I"));
}

TEST_F(MotorPantalla, TituloSegunElModo) {
  p.setWindowTitle(QStringLiteral("Lotes [Búsqueda]"));
  p.motor.Menu(QStringLiteral("agregar"));
  EXPECT_EQ(p.windowTitle(), QStringLiteral("Lotes [Inclusión]"));
  EXPECT_EQ(p.txtMonto->text(), QStringLiteral("0"));
  EXPECT_TRUE(p.txtNombre->isEnabled());
  EXPECT_EQ(p.llamadas, QStringList{QStringLiteral("fijos:I")});
  p.motor.CambieModo(QStringLiteral("X"));
  EXPECT_EQ(p.windowTitle(), QStringLiteral("Lotes"));
  p.motor.Menu(QStringLiteral("buscar"));
  EXPECT_EQ(p.windowTitle(), QStringLiteral("Lotes [Búsqueda]"));
  EXPECT_EQ(p.txtMonto->text(), QString());
  EXPECT_EQ(p.chkActivo->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(p.barraMenu->actions()[3]->toolTip(), QStringLiteral("Ejecutar la búsqueda"));
}

TEST_F(MotorPantalla, ModificarSinDatosOSinFila) {
  p.motor.Menu(QStringLiteral("modificar"));
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{QStringLiteral("No hay ningún dato en la cuadrícula")});
  EXPECT_EQ(p.motor.modo, QStringLiteral("X"));
  p.Filas({{"1", "A"}});
  p.grdLotes->FijeFilaActual(-1);
  p.motor.Menu(QStringLiteral("borrar"));
  EXPECT_EQ(mensajes.Textos().back(), QStringLiteral("Deberá escoger el registro a eliminar en la cuadrícula"));
  p.motor.PermitirBorradoMasivo = true;
  p.motor.Menu(QStringLiteral("borrar"));
  EXPECT_EQ(mensajes.Textos().back(),
            QStringLiteral("Deberá escoger el (los) registro(s) a eliminar en la cuadrícula"));
  EXPECT_TRUE(conexion->Lotes().empty());
}

TEST_F(MotorPantalla, MenuTeclasVariasYVerNoVer) {
  p.motor.Menu(QStringLiteral("desconocida"));
  EXPECT_FALSE(p.motor.UltimaAccionExitosa);
  p.motor.Menu(QStringLiteral("Imprimir"));
  EXPECT_TRUE(p.motor.UltimaAccionExitosa);
  QAction* ver = p.barraMenu->actions()[5];
  p.motor.Menu(QStringLiteral("vernover"));
  EXPECT_TRUE(p.motor.Ver);
  EXPECT_EQ(ver->toolTip(), QStringLiteral("NO VER datos al moverse en la cuadrícula"));
  p.motor.Menu(QStringLiteral("vernover"));
  EXPECT_EQ(ver->toolTip(), QStringLiteral("VER datos al moverse en la cuadrícula"));
  p.Filas({{"1"}, {"2"}, {"3"}});
  p.motor.Menu(QStringLiteral("mtodos"));
  EXPECT_EQ(p.grdLotes->CantidadSeleccionadas(), 3);
  p.motor.Menu(QStringLiteral("mninguno"));
  EXPECT_EQ(p.grdLotes->CantidadSeleccionadas(), 0);
}

TEST_F(MotorPantalla, SalirEnInclusionPregunta) {
  p.motor.Menu(QStringLiteral("agregar"));
  mensajes.Responda(plataforma::vbNo);
  p.motor.Menu(QStringLiteral("salir"));
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto,
            QStringLiteral("Perderá los cambios realizados, ¿desea abandonar este programa?"));
  EXPECT_EQ(mensajes.Cajas()[0].titulo, QStringLiteral("Abandonar la aplicación"));
  EXPECT_EQ(p.motor.Campo.size(), 7u);
  mensajes.Responda(plataforma::vbYes);
  p.motor.Menu(QStringLiteral("salir"));
  EXPECT_TRUE(p.motor.Campo.empty());
  EXPECT_TRUE(p.motor.UltimaAccionExitosa);
}

// The window's close box or Ctrl+F4 asks as "salir" does while a record is being typed; No
// keeps the window and what was typed. In browse mode it closes without asking.
TEST_F(MotorPantalla, CerrarLaVentanaEnInclusionOModificacionPregunta) {
  p.show();
  for (const char* tecla : {"agregar", "modificar"}) {
    if (QLatin1String(tecla) == QLatin1String("modificar")) {
      p.Filas({{"1", "a"}});
      LeaFila(p, 0, {"1", "a", "", "0", "0", "00000000000000AB"});
    }
    p.motor.Menu(QString::fromLatin1(tecla));
    ASSERT_TRUE(p.motor.I_o_M()) << tecla;
    p.txtNombre->setText(QStringLiteral("tecleado"));
    const std::size_t antes = mensajes.Cajas().size();
    mensajes.Responda(plataforma::vbNo);
    EXPECT_FALSE(p.close()) << tecla;
    ASSERT_EQ(mensajes.Cajas().size(), antes + 1) << tecla;
    EXPECT_EQ(mensajes.Cajas().back().texto,
              QStringLiteral("Perderá los cambios realizados, ¿desea abandonar este programa?"));
    EXPECT_EQ(mensajes.Cajas().back().titulo, QStringLiteral("Abandonar la aplicación"));
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.txtNombre->text(), QStringLiteral("tecleado"));
  }
  mensajes.Responda(plataforma::vbYes);
  EXPECT_TRUE(p.close());
  EXPECT_FALSE(p.isVisible());
}

TEST_F(MotorPantalla, CerrarEnConsultaNoPreguntaYSalirPreguntaUnaVez) {
  p.show();
  EXPECT_TRUE(p.close());
  EXPECT_TRUE(mensajes.Cajas().empty());
  p.show();
  p.motor.Menu(QStringLiteral("agregar"));
  mensajes.Responda(plataforma::vbYes);
  p.motor.Menu(QStringLiteral("salir"));
  EXPECT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_FALSE(p.isVisible());
}

TEST_F(MotorPantalla, BusquedaSimpleConCriterio) {
  p.motor.Sql_condicion_fija = QStringLiteral("l.estado='A'");
  p.motor.Menu(QStringLiteral("buscar"));
  p.txtLote->setText(QStringLiteral("12"));
  p.txtNombre->setText(QStringLiteral("O'Brien"));
  p.txtFecha->setText(QStringLiteral("~01/01/2023,31/01/2023"));
  p.chkActivo->setCheckState(Qt::Checked);
  conexion->EncoleFilas(kColumnasLote, {{"12", "O'Brien", "15/01/2023", "10.00", "1", "00000000000000AA"}});
  p.motor.Menu(QStringLiteral("buscar"));
  const QString esperado = QStringLiteral(
      "select l.lote,l.nombre,convert(char(10),l.fecha,103),l.monto,l.activo,l.marca from custodia..INT_LOTE l"
      " where l.estado='A' and l.lote=12 and lower(l.nombre)='o''brien'"
      " and convert(char(8),l.fecha,112) between '20230101' and '20230131' and l.activo=1\r\n"
      "order by l.lote");
  EXPECT_EQ(QString::fromStdString(conexion->UltimoLote()), esperado);
  EXPECT_EQ(p.motor.Sql_consulta_actual, esperado);
  EXPECT_EQ(p.motor.Sql_ultima, esperado);
  EXPECT_EQ(p.motor.Sql_criterio,
            QStringLiteral("Número de lote IGUAL A 12, Nombre IGUAL A 'O''Brien', Fecha ENTRE "
                           "'01/01/2023' Y '31/01/2023', Activo IGUAL A 1."));
  EXPECT_EQ(p.motor.modo, QStringLiteral("X"));
  EXPECT_TRUE(p.motor.UltimaAccionExitosa);
  EXPECT_EQ(p.grdLotes->CantidadFilas(), 1);
  EXPECT_EQ(p.barraEstado->TextoPanel(1), QString());
}

TEST_F(MotorPantalla, BusquedaSinFilasOConValorMalo) {
  p.motor.Menu(QStringLiteral("buscar"));
  p.motor.Menu(QStringLiteral("buscar"));
  EXPECT_EQ(conexion->UltimoLote(),
            "select l.lote,l.nombre,convert(char(10),l.fecha,103),l.monto,l.activo,l.marca from "
            "custodia..INT_LOTE l\r\norder by l.lote");
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, QStringLiteral("No hay registros que cumplan el criterio de búsqueda"));
  EXPECT_EQ(mensajes.Cajas()[0].titulo, QStringLiteral("Lotes [Búsqueda]"));
  EXPECT_EQ(p.motor.modo, QStringLiteral("B"));
  EXPECT_FALSE(p.motor.UltimaAccionExitosa);

  p.txtNombre->setText(QStringLiteral(">"));
  p.motor.Menu(QStringLiteral("buscar"));
  EXPECT_EQ(conexion->Lotes().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[1].texto, QStringLiteral("Valor incorrecto escrito en campo [Nombre]"));
  EXPECT_EQ(mensajes.Cajas()[1].titulo, QString());
  EXPECT_EQ(p.motor.modo, QStringLiteral("B"));
}

TEST_F(MotorPantalla, BusquedaConComodinYPatron) {
  p.motor.UseComodin = true;
  p.motor.Menu(QStringLiteral("buscar"));
  p.txtNombre->setText(QStringLiteral("Ban"));
  p.txtMonto->setText(QStringLiteral("~100"));
  bool avise = false;
  p.motor.EjecuteBusqueda(avise);
  EXPECT_NE(conexion->UltimoLote().find(" where lower(l.nombre) like '%ban%' and l.monto<100\r\n"),
            std::string::npos);
  EXPECT_EQ(p.motor.Sql_criterio, QStringLiteral("Nombre IGUAL A 'Ban', Monto MENOR QUE 100."));
  EXPECT_TRUE(mensajes.Cajas().empty());
}

TEST_F(MotorPantalla, BusquedaPorPartesUnidas) {
  auto& m = p.motor;
  m.TipoConsulta = 1;
  claPartes& a = m.AgreguePartes();
  a.SQLNombre = QStringLiteral("ACT");
  a.SQLColumnas = QStringLiteral("i.lote,i.nombre");
  a.SQLTablas = QStringLiteral("custodia..INT_LOTE i");
  a.SQLCondicionFija = QStringLiteral("i.estado='A'");
  claPartes& h = m.AgreguePartes();
  h.todos = true;
  h.SQLNombre = QStringLiteral("HIS");
  h.SQLColumnas = QStringLiteral("h.lote,h.nombre");
  h.SQLTablas = QStringLiteral("custodia..INT_LOTE_HIS h, custodia..INT_X x");
  h.SQLJoin = QStringLiteral("h.lote=x.lote");
  h.SQLAgrupado = QStringLiteral("h.lote,h.nombre");
  m.Campo[1]->Parte = {{QStringLiteral("act"), QStringLiteral("i.nombre")},
                       {QStringLiteral("HIS"), QStringLiteral("h.nombre")}};
  m.Sql_orden = QStringLiteral("1");
  m.Menu(QStringLiteral("buscar"));
  p.txtNombre->setText(QStringLiteral("B%"));
  conexion->EncoleFilas({"lote", "nombre"}, {{"1", "Banco"}});
  m.Menu(QStringLiteral("buscar"));
  EXPECT_EQ(conexion->UltimoLote(),
            "select i.lote,i.nombre\r\n from custodia..INT_LOTE i\r\n where i.estado='A' and lower(i.nombre) like 'b%'"
            "\r\n union all (\r\n"
            "select h.lote,h.nombre\r\n from custodia..INT_LOTE_HIS h, custodia..INT_X x\r\n"
            " where lower(h.nombre) like 'b%' and h.lote=x.lote\r\n group by h.lote,h.nombre)\r\norder by 1");
  EXPECT_EQ(m.Sql_criterio, QStringLiteral("Nombre PARECIDO A 'B%' Y Nombre PARECIDO A 'B%'."));
}

TEST_F(MotorPantalla, LecturaDelRegistroPorLlaveExacta) {
  // A text key holding wildcard and operator characters is read with equality, not like.
  p.motor.Campo[0]->FijeTipo(QStringLiteral("C"));
  p.motor.Campo[0]->FijeLlave(true);
  p.Filas({{"x"}, {"A%_><~'1", "Nombre", "15/01/2023", "5.00", "1", "00000000000000AB"}});
  p.motor.Ver = true;
  LeaFila(p, 1, {"A%_><~'1", "Nombre", "15/01/2023", "5.00", "1", "00000000000000AB"});
  EXPECT_EQ(conexion->UltimoLote(),
            "select lote,nombre,convert(char(10),fecha,103),monto,activo,marca from custodia..INT_LOTE "
            "holdlock  where lote='A%_><~''1'");
  EXPECT_EQ(p.txtNombre->text(), QStringLiteral("Nombre"));
  EXPECT_EQ(p.chkActivo->checkState(), Qt::Checked);
  EXPECT_FALSE(p.txtNombre->isEnabled());
  EXPECT_EQ(p.llamadas, (QStringList{"otros", "visibles:X", "visibles:E"}));
  EXPECT_EQ(p.motor.modo, QStringLiteral("X"));
}

TEST_F(MotorPantalla, LecturaPorProcedimientoEscribeControlesYCeldas) {
  p.motor.TipoConsulta = 1;
  p.motor.SP_obtencion = QStringLiteral("custodia..sp_INT_ObtengaLote");
  p.Filas({{"7", "viejo"}});
  p.grdLotes->FijeFilaActual(0);
  conexion->EncoleFilas({"LOTE", "Nombre", "fecha", "monto", "activo", "marca"},
                        {{"7", "nuevo", "15/01/2023", "5.00", "0", "00000000000000AB"}});
  ASSERT_TRUE(p.motor.MuestreRegistro(true, true));
  EXPECT_EQ(conexion->UltimoLote(), "execute custodia..sp_INT_ObtengaLote @lote=7");
  EXPECT_EQ(p.txtNombre->text(), QStringLiteral("nuevo"));
  EXPECT_EQ(p.grdLotes->Texto(0, 1), QStringLiteral("nuevo"));
}

TEST_F(MotorPantalla, RegistroQueYaNoExisteOSinLlave) {
  p.Filas({{"7", "a"}});
  p.grdLotes->FijeFilaActual(0);
  p.motor.Menu(QStringLiteral("modificar"));
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{QStringLiteral("Registro ya no existe en la tabla")});
  EXPECT_EQ(mensajes.Cajas()[0].titulo, QStringLiteral("Lotes [Modificación]"));
  EXPECT_EQ(p.motor.modo, QStringLiteral("X"));
  p.motor.Campo[0]->FijeLlave(false);
  EXPECT_FALSE(p.motor.MuestreRegistro(false, false));
  EXPECT_EQ(mensajes.Textos().back(), QStringLiteral("No hay ningún campo definido como llave"));
}

TEST_F(MotorPantalla, GrabarInclusion) {
  p.motor.Menu(QStringLiteral("agregar"));
  p.txtLote->setText(QStringLiteral("12"));
  p.txtNombre->setText(QStringLiteral("O'Brien \"B\""));
  p.txtMonto->setText(QStringLiteral("1234.50"));
  p.chkActivo->setChecked(true);
  conexion->EncoleFilas({"r"}, {{"0"}});
  p.motor.Menu(QStringLiteral("grabar"));
  const std::string esperado =
      "execute custodia..sp_alta_INT_LOTE \r\n@lote=12,\r\n@nombre='O''Brien \"B\"',\r\n@fecha=NULL,"
      "\r\n@monto=1234.5,\r\n@activo=1,\r\n@marca=NULL " +
      Auditoria("null", "\"INT_LOTE,I,12,O'Brien \"\"B\"\",1234.50,1\"");
  EXPECT_EQ(conexion->UltimoLote(), esperado);
  EXPECT_TRUE(p.motor.UltimaAccionExitosa);
  EXPECT_EQ(p.motor.modo, QStringLiteral("X"));
  EXPECT_EQ(p.llamadas, (QStringList{"fijos:I", "validar:I", "calcular:I"}));
  EXPECT_TRUE(mensajes.Cajas().empty());
}

TEST_F(MotorPantalla, GrabarSinBitacoraTerminaEnLaEmpresa) {
  p.motor.ConstruyaHileraBitacora = false;
  p.motor.Menu(QStringLiteral("agregar"));
  p.txtNombre->setText(QStringLiteral("x"));
  p.motor.Menu(QStringLiteral("grabar"));
  const std::string lote = conexion->UltimoLote();
  const std::string fin = "\r\n, @nem_emp=" + ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("t")).toStdString();
  EXPECT_EQ(lote.substr(lote.size() - fin.size()), fin);
  EXPECT_FALSE(p.motor.UltimaAccionExitosa);  // no answer row
  EXPECT_EQ(p.motor.modo, QStringLiteral("I"));
}

TEST_F(MotorPantalla, ChequeosAntesDeGrabar) {
  const struct {
    const char* monto;
    const char* fecha;
    const char* nombre;
    const char* validar;
    const char* mensaje;
  } casos[] = {
      {"1-2", "", "x", "", "El dato [Monto] es numérico y contiene un caracter no válido (1-2)"},
      {"12.345.678", "", "x", "", "El dato [Monto] es numérico y contiene un caracter no válido (12.345.678)"},
      {"+5", "", "x", "", "El dato [Monto] es numérico y contiene un caracter no válido (+5)"},
      {"1", "31/02/2023", "x", "", "La fecha en [Fecha] no es una fecha válida"},
      {"1", "", "", "", "El dato [Nombre] es OBLIGATORIO, debe llenarlo"},
      {"1", "", "x", "Falta el custodio", "Falta el custodio"},
  };
  for (const auto& c : casos) {
    const std::size_t antes = mensajes.Cajas().size();
    p.motor.Menu(QStringLiteral("agregar"));
    p.txtMonto->setText(QString::fromLatin1(c.monto));
    p.txtFecha->setText(QString::fromLatin1(c.fecha));
    p.txtNombre->setText(QString::fromLatin1(c.nombre));
    p.errorValidar = QString::fromLatin1(c.validar);
    p.motor.Menu(QStringLiteral("grabar"));
    ASSERT_EQ(mensajes.Cajas().size(), antes + 1) << c.mensaje;
    EXPECT_EQ(mensajes.Cajas().back().texto, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(mensajes.Cajas().back().titulo, QStringLiteral("Error, Lotes [Inclusión]"));
    EXPECT_FALSE(p.motor.UltimaAccionExitosa);
    EXPECT_EQ(p.motor.modo, QStringLiteral("I"));
  }
  EXPECT_TRUE(conexion->Lotes().empty());
  p.motor.CambieModo(QStringLiteral("X"));
  p.motor.Menu(QStringLiteral("grabar"));
  EXPECT_EQ(mensajes.Cajas().back().texto, QStringLiteral("Opción de grabar no disponible"));
  EXPECT_EQ(mensajes.Cajas().back().titulo, QStringLiteral("Programa de mantenimiento"));
}

TEST_F(MotorPantalla, FechaSeNormalizaAlGrabar) {
  p.motor.Menu(QStringLiteral("agregar"));
  p.txtNombre->setText(QStringLiteral("x"));
  p.txtFecha->setText(QStringLiteral("5/1/2023"));
  p.motor.Menu(QStringLiteral("grabar"));
  EXPECT_EQ(p.txtFecha->text(), QStringLiteral("05/01/2023"));
  EXPECT_NE(conexion->UltimoLote().find("@fecha='20230105'"), std::string::npos);
}

TEST_F(MotorPantalla, GrabarModificacionConTextoAntesCortado) {
  const std::string largo(300, 'x');
  p.Filas({{"7", "viejo"}});
  LeaFila(p, 0, {"7", "a\"" + largo, "15/01/2023", "5.00", "1", "00000000000000AB"});
  p.motor.Menu(QStringLiteral("modificar"));
  EXPECT_EQ(p.motor.modo, QStringLiteral("M"));
  EXPECT_FALSE(p.txtLote->isEnabled());
  EXPECT_TRUE(p.txtNombre->isEnabled());
  p.txtNombre->setText(QStringLiteral("nuevo"));
  conexion->EncoleFilas({"r"}, {{"0"}});
  p.motor.Menu(QStringLiteral("grabar"));
  const std::string antesEntero = "MA,INT_LOTE,7,a\"" + largo + ",15/01/2023,5.00,1,00000000000000AB";
  std::string antes = antesEntero.substr(0, 255);
  antes.replace(antes.find('"'), 1, "\"\"");
  const std::string esperado =
      "execute custodia..sp_cambio_INT_LOTE \r\n@lote=7,\r\n@nombre='nuevo',\r\n@fecha='20230115',"
      "\r\n@monto=5,\r\n@activo=1,\r\n@marca=0x00000000000000AB " +
      Auditoria("\"" + antes + "\"", "\"INT_LOTE,M,7,nuevo,15/01/2023,5.00,1\"");
  EXPECT_EQ(conexion->UltimoLote(), esperado);
  EXPECT_EQ(p.motor.modo, QStringLiteral("X"));
  EXPECT_EQ(p.grdLotes->Texto(0, 1), QStringLiteral("nuevo"));
  EXPECT_TRUE(p.motor.UltimaAccionExitosa);
}

TEST_F(MotorPantalla, BorradoSimple) {
  p.motor.AvisarBorrado = true;
  p.Filas({{"7", "a"}, {"8", "b"}});
  LeaFila(p, 1, {"8", "b", "", "5.00", "0", "00000000000000AB"});
  mensajes.Responda(plataforma::vbYes);
  conexion->EncoleFilas({"r"}, {{"0"}});
  p.motor.Menu(QStringLiteral("borrar"));
  EXPECT_EQ(conexion->UltimoLote(),
            "execute custodia..sp_baja_INT_LOTE \r\n@lote=8,\r\n@marca=0x00000000000000AB " +
                Auditoria("null", "\"INT_LOTE,E,8,b,5.00,0\""));
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{QStringLiteral("Eliminará este registro de su tabla, ¿desea proceder?"),
                                                      QStringLiteral("Registro eliminado exitosamente")}));
  EXPECT_EQ(mensajes.Cajas()[0].titulo, QStringLiteral("Lotes [Eliminación]"));
  EXPECT_EQ(p.grdLotes->CantidadFilas(), 1);
  EXPECT_EQ(p.motor.modo, QStringLiteral("X"));
  EXPECT_TRUE(p.motor.UltimaAccionExitosa);
  EXPECT_EQ(p.txtNombre->text(), QString());
}

TEST_F(MotorPantalla, BorradoSinRespuestaSeQuedaEnEliminacion) {
  p.motor.PreguntarAntesBorrar = false;
  p.Filas({{"7", "a"}});
  LeaFila(p, 0, {"7", "a", "", "5.00", "0", ""});
  p.motor.Menu(QStringLiteral("borrar"));
  EXPECT_EQ(p.motor.modo, QStringLiteral("E"));
  EXPECT_EQ(p.grdLotes->CantidadFilas(), 1);
  EXPECT_FALSE(p.motor.UltimaAccionExitosa);
}

TEST_F(MotorPantalla, BorradoMasivoSeDetieneEnElPrimerFallo) {
  p.motor.PermitirBorradoMasivo = true;
  p.Filas({{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}});
  p.grdLotes->FijeFilaActual(0);
  p.grdLotes->SeleccioneFilas(1, 3);
  mensajes.Responda(plataforma::vbYes);
  conexion->EncoleFilas(kColumnasLote, {{"2", "b", "", "1", "1", ""}});
  conexion->EncoleFilas({"r"}, {{"0"}});
  conexion->EncoleFilas(kColumnasLote, {{"3", "c", "", "1", "1", ""}});
  conexion->EncoleFilas({"r"}, {{"1"}});
  p.motor.Menu(QStringLiteral("borrar"));
  ASSERT_EQ(conexion->Lotes().size(), 4u);
  EXPECT_NE(conexion->Lotes()[1].find("@lote=2"), std::string::npos);
  EXPECT_NE(conexion->Lotes()[3].find("@lote=3"), std::string::npos);
  EXPECT_EQ(mensajes.Cajas()[0].texto, QStringLiteral("Eliminará los registros escogidos, ¿desea proceder?"));
  EXPECT_EQ(mensajes.Cajas()[0].titulo, QStringLiteral("Eliminación de registros"));
  EXPECT_EQ(p.grdLotes->CantidadFilas(), 3);
  EXPECT_EQ(p.grdLotes->FilasSeleccionadas(), (std::vector<int>{1, 2}));
  EXPECT_EQ(p.grdLotes->Texto(1, 0), QStringLiteral("3"));
  EXPECT_EQ(p.motor.modo, QStringLiteral("E"));
  EXPECT_EQ(p.motor.Fila_actual, -1);
  EXPECT_EQ(p.txtNombre->text(), QString());
}

TEST_F(MotorPantalla, BorradoMasivoSinSeleccion) {
  p.motor.PermitirBorradoMasivo = true;
  p.Filas({{"1", "a"}});
  p.grdLotes->FijeFilaActual(0);
  p.motor.Menu(QStringLiteral("borrar"));
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{QStringLiteral("Debe escoger uno o más registros para eliminar")});
  EXPECT_EQ(p.motor.modo, QStringLiteral("E"));
}

TEST_F(MotorPantalla, InclusionConMensajeYNuevaFila) {
  p.motor.EspereMensajeRegistroNuevo = true;
  p.motor.LlenarCuadrículaNuevoRegistro = true;
  p.Filas({{"1", "a"}, {"2", "b"}});
  p.motor.Menu(QStringLiteral("agregar"));
  p.txtNombre->setText(QStringLiteral("nuevo"));
  conexion->EncoleFilas({"r", "m", "lote", "nombre"}, {{"0", "Lote 9 creado", "9", "nuevo"}});
  conexion->EncoleFilas(kColumnasLote, {{"9", "nuevo", "", "0.00", "0", "00000000000000AC"}});
  p.motor.Menu(QStringLiteral("grabar"));
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{QStringLiteral("Lote 9 creado")});
  ASSERT_EQ(p.grdLotes->CantidadFilas(), 1);
  EXPECT_EQ(p.grdLotes->Texto(0, 0), QStringLiteral("9"));
  EXPECT_EQ(conexion->UltimoLote(),
            "select lote,nombre,convert(char(10),fecha,103),monto,activo,marca from custodia..INT_LOTE "
            "holdlock  where lote=9");
  EXPECT_EQ(p.txtMarca->text(), QStringLiteral("00000000000000AC"));
  EXPECT_FALSE(p.txtNombre->isEnabled());
  EXPECT_EQ(p.motor.modo, QStringLiteral("X"));
}

TEST_F(MotorPantalla, CambioDeFilaSoloEnConsultaYConVer) {
  p.Filas({{"1", "a"}, {"2", "b"}});
  p.grdLotes->FijeFilaActual(0);
  p.motor.CambioDeFila();
  EXPECT_TRUE(conexion->Lotes().empty());
  p.motor.Ver = true;
  p.motor.Menu(QStringLiteral("agregar"));
  p.txtNombre->setText(QStringLiteral("escribiendo"));
  p.grdLotes->FijeFilaActual(1);
  p.motor.CambioDeFila();
  EXPECT_TRUE(conexion->Lotes().empty());
  EXPECT_EQ(p.txtNombre->text(), QStringLiteral("escribiendo"));
}

TEST_F(MotorPantalla, MuestreRegistroSinFilaNoHaceNada) {
  p.motor.UltimaAccionExitosa = false;
  EXPECT_FALSE(p.motor.MuestreRegistro(false, true));  // empty grid
  p.Filas({{"7", "a"}});
  p.motor.Fila_actual = -1;
  EXPECT_FALSE(p.motor.MuestreRegistro(false, true));
  p.motor.Fila_actual = 1;  // past the last row
  EXPECT_FALSE(p.motor.MuestreRegistro(false, true));
  EXPECT_TRUE(conexion->Lotes().empty());
  EXPECT_TRUE(mensajes.Cajas().empty());
  EXPECT_FALSE(p.motor.UltimaAccionExitosa);
  p.motor.Fila_actual = 0;
  conexion->EncoleFilas(kColumnasLote, {{"7", "a", "15/01/2023", "5.00", "1", "00000000000000AB"}});
  EXPECT_TRUE(p.motor.MuestreRegistro(false, true));
  EXPECT_TRUE(p.motor.UltimaAccionExitosa);
  EXPECT_EQ(p.txtNombre->text(), QStringLiteral("a"));
}

TEST_F(MotorPantalla, LlaveDeFechaSeComparaComoTexto) {
  // A date key column that also holds a time is found by its day.
  p.motor.Campo[2]->FijeLlave(true);
  p.Filas({{"7", "a", "15/01/2023"}});
  p.motor.Fila_actual = 0;
  conexion->EncoleFilas(kColumnasLote, {{"7", "a", "15/01/2023", "5.00", "1", "00000000000000AB"}});
  ASSERT_TRUE(p.motor.MuestreRegistro(false, true));
  EXPECT_EQ(conexion->UltimoLote(),
            "select lote,nombre,convert(char(10),fecha,103),monto,activo,marca from custodia..INT_LOTE "
            "holdlock  where lote=7 and convert(char(8),fecha,112)='20230115'");
}

TEST_F(MotorPantalla, ConecteFormaLlevaLaBarraYLaCuadriculaAlMotor) {
  p.show();
  p.Filas({{"1", "a"}, {"2", "b"}});
  p.barraMenu->Boton(QStringLiteral("vernover"))->trigger();
  EXPECT_TRUE(p.motor.Ver);
  conexion->EncoleFilas(kColumnasLote, {{"2", "b", "", "0", "0", "00000000000000AB"}});
  p.grdLotes->FijeFilaActual(1);
  EXPECT_EQ(conexion->UltimoLote(),
            "select lote,nombre,convert(char(10),fecha,103),monto,activo,marca from custodia..INT_LOTE "
            "holdlock  where lote=2");
  EXPECT_EQ(p.txtNombre->text(), QStringLiteral("b"));
  p.barraMenu->Boton(QStringLiteral("agregar"))->trigger();
  EXPECT_EQ(p.motor.modo, QStringLiteral("I"));
  mensajes.Responda(plataforma::vbYes);
  p.barraMenu->Boton(QStringLiteral("salir"))->trigger();
  EXPECT_FALSE(p.isVisible());
  EXPECT_TRUE(p.motor.Campo.empty());
}

TEST_F(MotorPantalla, BusquedaFallidaConservaAnchosTitulosYColumnasOcultas) {
  auto& g = *p.grdLotes;
  g.FijeColumnas(6);
  g.FijeTituloColumna(0, QStringLiteral("Lote"));
  g.FijeTituloColumna(3, QStringLiteral("Monto"), QStringLiteral("en colones"));
  g.FijeAnchoColumna(1, 171);
  g.FijeColumnaOculta(5, true);
  const auto sinCambios = [&g] {
    EXPECT_EQ(g.CantidadColumnas(), 6);
    EXPECT_EQ(g.Modelo().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Lote"));
    EXPECT_EQ(g.Modelo().headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Monto\nen colones"));
    EXPECT_EQ(g.columnWidth(1), 171);
    EXPECT_TRUE(g.isColumnHidden(5));
  };
  const std::vector<std::string> fila = {"12", "uno", "15/01/2023", "10.00", "1", "AA"};
  conexion->EncoleFilas(kColumnasLote, {fila});
  EXPECT_TRUE(p.motor.RefresqueCuadricula(QStringLiteral("select 1")));
  sinCambios();
  conexion->EncoleMensaje(208, 16, "Invalid object name 'INT_LOTE'.");
  EXPECT_FALSE(p.motor.RefresqueCuadricula(QStringLiteral("select 2")));
  EXPECT_EQ(g.CantidadFilas(), 0);
  sinCambios();
  conexion->EncoleFilas(kColumnasLote, {fila, fila});
  EXPECT_TRUE(p.motor.RefresqueCuadricula(QStringLiteral("select 3")));
  EXPECT_EQ(g.CantidadFilas(), 2);
  sinCambios();
}

// The save puts the fields back into the grid line; a check box cell keeps its mark.
TEST_F(MotorPantalla, GrabarRefrescaLaLineaConLaMarcaDeLaCasilla) {
  for (const char* activo : {"1", "0"}) {
    p.Filas({{"7", "viejo", "15/01/2023", "5.00", activo, "AB"}});
    p.grdLotes->FijeColumnaMarca(4, true);
    LeaFila(p, 0, {"7", "viejo", "15/01/2023", "5.00", activo, "00000000000000AB"});
    p.motor.Menu(QStringLiteral("modificar"));
    p.txtNombre->setText(QStringLiteral("nuevo"));
    conexion->EncoleFilas({"r"}, {{"0"}});
    p.motor.Menu(QStringLiteral("grabar"));
    ASSERT_TRUE(p.motor.UltimaAccionExitosa) << activo;
    EXPECT_EQ(p.grdLotes->Texto(0, 1), QStringLiteral("nuevo"));
    EXPECT_EQ(p.grdLotes->Texto(0, 4), QString::fromLatin1(activo));
    const auto& m = p.grdLotes->Modelo();
    EXPECT_EQ(m.data(m.index(0, 4), Qt::CheckStateRole).toInt(),
              activo[0] == '1' ? Qt::Checked : Qt::Unchecked);
  }
}

}  // namespace cla_pantalla_test_cpp
