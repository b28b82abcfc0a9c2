/*
 * Lets the user pick columns of a table by moving names between two lists. The first showing loads
 * List1 from the database and empties List2 and gCamposArchivo; the arrow buttons and double
 * clicks then move items, and Aceptar joins List2 in its order into gCamposArchivo.
 * gBaseDatosArchivo and gTablaArchivo must be set before the window shows, as the load builds its
 * query from them.
 */
#include "lending/MECAMARC.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/CETBAR.h"
#include "foundation/COMUNES.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/CERUTINA.h"
#include "foundation/ModUtil_Sesion.h"
#include "lending/GlobalesPrestamo.h"
#include "platform/db/Conexion.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Mensajes.h"

namespace mecamarc_cpp {

QPushButton* Boton(QWidget* padre, const char* nombre, const char* leyenda, const char* ayuda) {
  auto* b = new QPushButton(QString::fromLatin1(leyenda), padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setToolTip(QString::fromLatin1(ayuda));
  return b;
}

QListWidget* Lista(QWidget* padre, const char* nombre) {
  auto* l = new QListWidget(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  return l;
}

void Avise(const char* texto) { plataforma::MsgBox(QString::fromUtf8(texto), plataforma::vbCritical, gTitulo); }

}  // namespace mecamarc_cpp

MECAMARC::MECAMARC(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("MECAMARC"));
  setWindowTitle(QStringLiteral("Datos para el Archivo Ascci"));
  Tbar2 = CreeBarra(this, "Tbar2", {{"Aceptar", "Aceptar"}, {"Limpiar", "Limpiar"}, {"Salir", "Salir"}});
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &MECAMARC::Boton);
  List1 = mecamarc_cpp::Lista(this, "List1");
  List2 = mecamarc_cpp::Lista(this, "List2");
  Command1 = mecamarc_cpp::Boton(this, "Command1", "-->", "Traslada Uno");
  Command2 = mecamarc_cpp::Boton(this, "Command2", "<--", "Regresa Uno");
  Command3 = mecamarc_cpp::Boton(this, "Command3", "-->>", "Traslada Todos");
  Command4 = mecamarc_cpp::Boton(this, "Command4", "<<--", "Regresa Todos");
  connect(Command1, &QPushButton::clicked, this, [this] { Traslade(List1, List2); });
  connect(Command2, &QPushButton::clicked, this, [this] { Traslade(List2, List1); });
  connect(Command3, &QPushButton::clicked, this, [this] { TrasladeTodos(List1, List2); });
  connect(Command4, &QPushButton::clicked, this, [this] { TrasladeTodos(List2, List1); });
  // The first press of a double click has already made the item current and selected, which
  // Traslade requires.
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Traslade(List1, List2); });
  connect(List2, &QListWidget::itemDoubleClicked, this, [this] { Traslade(List2, List1); });

  auto* rejilla = new QGridLayout(this);
  rejilla->setMenuBar(Tbar2);
  auto* label1 = new QLabel(QStringLiteral("Datos para Seleccionar"), this);
  label1->setObjectName(QStringLiteral("label1"));
  auto* label2 = new QLabel(QStringLiteral("Datos Seleccionados"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  auto* botones = new QVBoxLayout;
  botones->addStretch();
  for (QPushButton* b : {Command1, Command2, Command3, Command4}) botones->addWidget(b);
  botones->addStretch();
  rejilla->addWidget(label1, 0, 0);
  rejilla->addWidget(label2, 0, 2);
  rejilla->addWidget(List1, 1, 0);
  rejilla->addLayout(botones, 1, 1);
  rejilla->addWidget(List2, 1, 2);
}

void MECAMARC::setVisible(bool visible) {
  if (visible && !cargada_) {
    // Later showings of the same object keep both lists as the user left them.
    cargada_ = true;
    resize(4695 / COMUNES::kTwipsPorPixel, 5475 / COMUNES::kTwipsPorPixel);
    CETBAR::AplaneBarra(Tbar2);
    LimpieSeleccion();
  }
  QDialog::setVisible(visible);
}

// An empty result still names its columns.
void MECAMARC::CargueCampos() {
  ModUtil::EjecuteSql(QStringLiteral("select * from ") + gBaseDatosArchivo + QStringLiteral("..") + gTablaArchivo +
                      QStringLiteral(" where 1 = 2 "));
  List1->clear();
  plataforma::Conexion& conexion = ModUtil::ConexionCompartida();
  for (int i = 1; i <= conexion.CantidadColumnas(); ++i) {
    const QString nombre = QString::fromStdString(conexion.NombreColumna(i));
    // Compared in capitals, so the column is left out whatever the case of its name.
    if (nombre.toUpper() != QLatin1String("TIMESTAMP")) List1->addItem(nombre);
  }
  // Only the column names were wanted, so the result is dropped here to free the shared connection
  // for the next statement.
  ModUtil::CanceleResultados();
  List1->setCurrentRow(-1);
}

void MECAMARC::LimpieSeleccion() {
  // The names are read again instead of moved back, which also restores the order of the table's
  // columns in List1.
  CargueCampos();
  List2->clear();
  gCamposArchivo.clear();
}

void MECAMARC::DevuelvaSeleccion() {
  QStringList campos;
  for (int i = 0; i < List2->count(); ++i) campos << List2->item(i)->text();
  // The items A, B and C become the one string "A, B, C"; an empty List2 gives an empty string and
  // the dialog is still accepted.
  gCamposArchivo = campos.join(QStringLiteral(", "));
  accept();
}

void MECAMARC::CierreSinSeleccion() {
  // The caller finds no columns in the global as well as a rejected dialog.
  gCamposArchivo.clear();
  reject();
}

void MECAMARC::Boton(const QString& clave) {
  if (clave == QLatin1String("Aceptar"))
    DevuelvaSeleccion();
  else if (clave == QLatin1String("Limpiar"))
    LimpieSeleccion();
  else if (clave == QLatin1String("Salir"))
    CierreSinSeleccion();
}

void MECAMARC::Traslade(QListWidget* desde, QListWidget* hacia) {
  QListWidgetItem* item = desde->currentItem();
  // A list can have a current item that is not selected, so both are tested; otherwise an item the
  // user had not marked could move.
  if (!item || !item->isSelected()) {
    mecamarc_cpp::Avise("Debe seleccionar algún dato para Trasladar");
    return;
  }
  // takeItem gives up ownership of the item and addItem takes it on, so the same object moves and
  // nothing has to be deleted.
  hacia->addItem(desde->takeItem(desde->row(item)));
  // Taking an item out can leave its neighbour current; without this reset a second press would
  // move that one unasked.
  desde->setCurrentRow(-1);
}

// Takes from the top each time, so the order holds: A and B moved to a list that has C give C, A,
// B.
void MECAMARC::TrasladeTodos(QListWidget* desde, QListWidget* hacia) {
  if (desde->count() == 0) {
    mecamarc_cpp::Avise("No existen Datos para Trasladar");
    return;
  }
  while (desde->count() > 0) hacia->addItem(desde->takeItem(0));
}
