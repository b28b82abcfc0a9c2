/*
 * Drives a guarantee report from a design record that gives its texts, columns, options and file
 * layout. The constructor only builds the controls; Cargue then asks the server for the date and
 * the list of codes, and locks a caller without full access on its own code. The grid and the
 * ASCII file follow the same path: PuedeConsultar may refuse, Sentencia supplies the statement
 * (false for the grid, true for the file), and the current result is read row by row. The result
 * is shared, so one has to be finished or cancelled before the next statement.
 */
#include "repo/guarantees/InformeGarantias.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/ArchivoInforme.h"
#include "foundation/CERUTINA.h"
#include "foundation/CETBAR.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace informe_garantias_cpp {

const QColor kFilaActual(0x80, 0x80, 0x80);

// A value that does not read as a number is returned unchanged, so unexpected text stays visible
// in the file.
QString Patron(const QString& valor, const char* patron) {
  const auto n = ModUtil::LeaNumero(valor);
  return n ? ModUtil::FormateeConMascara(*n, QString::fromLatin1(patron)) : valor;
}

}  // namespace informe_garantias_cpp

InformeGarantias::InformeGarantias(const DisenoInformeGarantias& diseno, QWidget* padre) : QWidget(padre), diseno_(diseno) {
  setObjectName(QString::fromLatin1(diseno.nombre));
  setWindowTitle(QString::fromUtf8(diseno.titulo));
  ConstruyaControles();
}

void InformeGarantias::ConstruyaControles() {
  Tbar2 = CreeBarra(this, "Tbar2", {{"refrescar", "Refrescar"}, {"limpiar", "Limpiar"}, {"ascii", "Genera Ascii"}, {"salir", "Salir"}});
  CETBAR::AplaneBarra(Tbar2);
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& clave) {
    if (clave == QLatin1String("refrescar")) ConsulteGarantias();
    else if (clave == QLatin1String("limpiar")) LimpieAlCambiar();
    else if (clave == QLatin1String("ascii")) GenereArchivoAscii();
    else if (clave == QLatin1String("salir")) close();
  });
  auto* columna = new QVBoxLayout(this);
  // Kept so that AgregueAlCuerpo can insert more controls later.
  columna_ = columna;
  columna->setMenuBar(Tbar2);
  if (diseno_.conFecha) {
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setFixedHeight(Text2->fontMetrics().lineSpacing() * 3);
    columna->addWidget(Text2);
  }
  auto* fila = new QHBoxLayout;
  // Dereferenced even when conPuesto is false, because the frame is built and then hidden; a
  // design must therefore always name a list.
  const ListaCodigos& lista = *diseno_.lista;
  marcoPuesto = new QGroupBox(QString::fromUtf8(lista.marco), this);
  auto* puestos = new QHBoxLayout(marcoPuesto);
  Unpuesto = new QRadioButton(QString::fromUtf8(lista.uno), marcoPuesto);
  Unpuesto->setObjectName(QStringLiteral("Unpuesto"));
  todos = new QRadioButton(QString::fromUtf8(lista.todos), marcoPuesto);
  todos->setObjectName(QStringLiteral("todos"));
  todos->setChecked(true);
  Label1 = new QLabel(QString::fromUtf8(lista.rotulo), marcoPuesto);
  Label1->setObjectName(QStringLiteral("Label1"));
  Cbo_Puesto = new QComboBox(marcoPuesto);
  Cbo_Puesto->setObjectName(QStringLiteral("Cbo_Puesto"));
  // The text can also be typed, which is why CodigoPuesto reads the text and not the index.
  Cbo_Puesto->setEditable(true);
  Cbo_Puesto->setMinimumContentsLength(48);
  Label1->setBuddy(Cbo_Puesto);
  for (QWidget* w : std::initializer_list<QWidget*>{Unpuesto, todos, Label1, Cbo_Puesto}) puestos->addWidget(w);
  marcoPuesto->setVisible(diseno_.conPuesto);
  fila->addWidget(marcoPuesto);
  // The clicked signal comes from the user and not from setChecked, so Cargue has to call
  // ElijaUnPuesto itself. Likewise activated does not fire when LlenePuestos selects an item.
  connect(Unpuesto, &QRadioButton::clicked, this, [this] { ElijaUnPuesto(true); });
  connect(todos, &QRadioButton::clicked, this, [this] { ElijaUnPuesto(false); });
  connect(Cbo_Puesto, qOverload<int>(&QComboBox::activated), this, [this] { LimpieAlCambiar(); });
  // A design without this title has no options, and OpcionElegida then returns -1.
  if (diseno_.marcoOpciones) {
    auto* marco = new QGroupBox(QString::fromUtf8(diseno_.marcoOpciones), this);
    auto* caja = new QHBoxLayout(marco);
    for (const OpcionInforme& o : diseno_.opciones) {
      auto* b = new QRadioButton(QString::fromUtf8(o.texto), marco);
      b->setObjectName(QString::fromLatin1(o.nombre));
      caja->addWidget(b);
      if (diseno_.opcionesVacian) connect(b, &QRadioButton::clicked, this, [this] { LimpieCuadricula(); });
      // Kept in the design's order, so a position in this vector is also the option's position in
      // the design.
      opciones.push_back(b);
    }
    // The index is not checked, so a design with a frame needs at least one option and an
    // opcionInicial within range.
    opciones[static_cast<std::size_t>(diseno_.opcionInicial)]->setChecked(true);
    fila->addWidget(marco);
  }
  fila->addStretch(1);
  columna->addLayout(fila);
  tabla = new plataforma::Cuadricula(this);
  tabla->setObjectName(QStringLiteral("tabla"));
  tabla->FijeColumnas(static_cast<int>(diseno_.columnas.size()));
  for (std::size_t i = 0; i < diseno_.columnas.size(); ++i) {
    tabla->FijeTituloColumna(static_cast<int>(i), QString::fromUtf8(diseno_.columnas[i].titulo));
    // A column without a format shows the text as the server sent it.
    if (diseno_.columnas[i].formato)
      tabla->FijeFormatoColumna(static_cast<int>(i), ModUtil::Formato(QString::fromLatin1(diseno_.columnas[i].formato)));
  }
  connect(tabla, &plataforma::Cuadricula::CambioDeFila, this, &InformeGarantias::CambieFila);
  columna->addWidget(tabla, 1);
}

// The grid is the last item of the column, so this places the control just above it. With two
// items it goes in at 1 and the next one at 2: repeated calls keep their order.
void InformeGarantias::AgregueAlCuerpo(QWidget* w) { columna_->insertWidget(columna_->count() - 1, w); }

QString InformeGarantias::Empresa() { return ModUtil::DevuelvaParametro("t").trimmed(); }

void InformeGarantias::Cargue() {
  if (Text2) {
    // Style 103 gives dd/mm/yyyy; only this first column is used.
    ModUtil::EjecuteSql(QStringLiteral(" select convert(char(10),getdate(),103),convert(char(26),getdate(),9)"));
    const QString fecha = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1) : QString();
    ModUtil::CanceleResultados();
    Text2->setPlainText(QStringLiteral("Operaciones a Plazo al: \r\n ") + fecha);
  }
  if (!diseno_.conPuesto) return;
  // These two callers may see all the codes; any other is set to "one" and cannot switch back.
  const bool todosLosPuestos = Empresa() == QLatin1String("KTL") || Empresa() == QLatin1String("RUZAD");
  if (todosLosPuestos) {
    ElijaUnPuesto(false);
  } else {
    Unpuesto->setChecked(true);
    ElijaUnPuesto(true);
    todos->setEnabled(false);
  }
  LlenePuestos();
}

void InformeGarantias::ElijaUnPuesto(bool uno) {
  Cbo_Puesto->setVisible(uno);
  Label1->setVisible(uno);
  // Rows fetched under the earlier choice would no longer match the selection.
  LimpieAlCambiar();
}

QString InformeGarantias::ItemPuesto(const QString& codigo, const QString& nombre) {
  const QString recorte = codigo.trimmed();
  // CodigoPuesto takes the first five characters back, so the code must fill exactly that width. A
  // two-letter code adds three blanks, and the max keeps a longer code from asking for a negative
  // number of them.
  return CERUTINA::AjusteIzquierda(codigo, 5) + QString(std::max(0, 5 - static_cast<int>(recorte.size())), QLatin1Char(' ')) +
         QLatin1Char('-') + CERUTINA::AjusteIzquierda(nombre, 40);
}

// A caller that is neither the exchange, the trust nor a listed broker is locked on its own
// code all the same, so it sees only its own rows.
void InformeGarantias::LlenePuestos() {
  Cbo_Puesto->clear();
  ModUtil::EjecuteSql(QString::fromLatin1(diseno_.lista->sentencia));
  if (!Funciones_Varias::HayFila())
    plataforma::MsgBox(QStringLiteral("Los puestos se han borrado favor verificar"), plataforma::vbExclamation, gNombreEmpresa);
  else
    do {
      const QString codigo = Funciones_Varias::DevuelvaColumna(1);
      Cbo_Puesto->addItem(ItemPuesto(codigo, Funciones_Varias::DevuelvaColumna(2)));
      if (codigo.trimmed() == Empresa()) {
        Cbo_Puesto->setCurrentIndex(Cbo_Puesto->count() - 1);
        // Besides locking the choice, the disabled box tells the code after the loop that the
        // caller was found.
        Cbo_Puesto->setEnabled(false);
      }
    } while (Funciones_Varias::HayFila());
  // Nothing more to do for a caller with access to all, or for one already locked. An empty list
  // also gets this far, so a restricted caller is locked even then.
  if (todos->isEnabled() || !Cbo_Puesto->isEnabled()) return;
  Cbo_Puesto->addItem(ItemPuesto(Empresa(), QString()));
  Cbo_Puesto->setCurrentIndex(Cbo_Puesto->count() - 1);
  Cbo_Puesto->setEnabled(false);
}

// Includes the blanks that pad a short code; whoever compares it must allow for them.
QString InformeGarantias::CodigoPuesto() const { return Cbo_Puesto->currentText().left(5); }

int InformeGarantias::OpcionElegida() const {
  for (std::size_t i = 0; i < opciones.size(); ++i)
    if (opciones[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

void InformeGarantias::LimpieCuadricula() { tabla->Limpie(); }

void InformeGarantias::ConsulteGarantias() {
  // Checked before clearing, so that a refused query leaves the rows on view.
  if (!PuedeConsultar()) return;
  LimpieCuadricula();
  const QString sentencia = Sentencia(false);
  // An empty statement means there is nothing to ask; by then the grid is already empty.
  if (sentencia.isEmpty()) return;
  ModUtil::EjecuteSql(sentencia);
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QString::fromUtf8(diseno_.sinDatos), plataforma::vbCritical);
    return;
  }
  // HayFila above stands on the first row; a plain while would skip it.
  do LlenePorFila();
  while (Funciones_Varias::HayFila());
  tabla->FijeFilaActual(0, 0);
  // The first row is painted here directly; later moves are painted by CambieFila.
  tabla->FijeColorFila(0, informe_garantias_cpp::kFilaActual, QColor());
  TrasConsulta();
}

void InformeGarantias::LlenePorFila() {
  QStringList fila;
  // Each column names the result column it shows, so the grid's order need not follow the query's.
  for (const ColumnaInforme& c : diseno_.columnas) fila << Funciones_Varias::DevuelvaColumna(c.columna);
  tabla->AgregueFila(fila);
}

// A negative row stands for none, before the first selection or after the last. An empty QColor
// restores the default colours.
void InformeGarantias::CambieFila(int anterior, int nueva) {
  if (anterior >= 0) tabla->FijeColorFila(anterior, QColor(), QColor());
  if (nueva >= 0) tabla->FijeColorFila(nueva, informe_garantias_cpp::kFilaActual, QColor());
}

QString InformeGarantias::CampoDeArchivo(const QString& valor, CampoArchivo::Forma forma) {
  // The form is applied first and the field is prepared for the line last. Monto writes 1234.5 as
  // 1234.50; SinComas turns 1,234.50 into 1234.50, since a comma would otherwise look like a
  // separator.
  QString v = valor;
  switch (forma) {
    case CampoArchivo::Monto: v = informe_garantias_cpp::Patron(valor, "###################0.00"); break;
    case CampoArchivo::Porcentaje: v = informe_garantias_cpp::Patron(valor, "####0.00"); break;
    case CampoArchivo::SinComas: v.remove(QLatin1Char(',')); break;
    case CampoArchivo::Texto: break;
  }
  return LineaComas::Campo(v);
}

QString InformeGarantias::LineaDeArchivo() const {
  QStringList campos;
  for (const CampoArchivo& c : diseno_.campos) {
    QString valor = Funciones_Varias::DevuelvaColumna(c.columna);
    // Zero means no second column. The two texts are joined before the form is applied, so "12"
    // and "34" are treated as the single value 1234.
    if (c.junto) valor += Funciones_Varias::DevuelvaColumna(c.junto);
    campos << CampoDeArchivo(valor, c.forma);
  }
  // With comaFinal the fields a and b give "a,b,".
  return campos.join(QLatin1Char(',')) + (diseno_.comaFinal ? QStringLiteral(",") : QString());
}

// The dialog, the statement, and the file written only when rows came: no rows keep an older
// file of that name, and a file that fails is told, never reported as written.
void InformeGarantias::GenereArchivoAscii() {
  if (!PuedeConsultar()) return;
  const QString ruta = CERUTINA::EscojaArchivoInforme(QStringLiteral("Destino y nombre del archivo"), CERUTINA::CarpetaInformes(),
                                                      QString::fromLatin1(diseno_.archivo));
  // An empty path means no file was chosen, and no statement is sent.
  if (ruta.isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Ha ocurrido un error generando el archivo."), plataforma::vbQuestion);
    return;
  }
  const QString sentencia = Sentencia(true);
  if (sentencia.isEmpty()) return;
  ModUtil::EjecuteSql(sentencia);
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral("No hay datos de garantías"), plataforma::vbCritical);
    return;
  }
  int cantidad = 0;
  try {
    // Declared inside the try, so it has been destroyed by the time the handler below runs. Only
    // Confirme makes the file final, after the last row.
    ArchivoInforme archivo(ruta);
    archivo.Escriba(QString::fromUtf8(diseno_.encabezado));
    do {
      archivo.Escriba(LineaDeArchivo());
      // Counts data lines only; the heading is left out of the total reported at the end.
      ++cantidad;
    } while (Funciones_Varias::HayFila());
    archivo.Confirme();
  } catch (const ErrorInforme& error) {
    // A file failure, told as one; the unfinished file is dropped.
    ModUtil::CanceleResultados();
    CorridaClasica::MuestreError(PalabrasError::EscrituraArchivo(error, ruta));
    return;
  }
  // Released before the closing notice, so the next query starts with no result pending.
  ModUtil::CanceleResultados();
  CorridaClasica::AviseTransferidos(cantidad);
}
