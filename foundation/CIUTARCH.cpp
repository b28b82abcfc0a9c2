#include "foundation/CIUTARCH.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ObjetoGeneral.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace ciutarch_cpp {

const QString kSubir = QStringLiteral("..");

// The number and wording of a failed open, in the classic numbering the support staff know.
std::pair<int, QString> ErrorApertura(const QFile& archivo) {
  if (archivo.error() == QFileDevice::PermissionsError)
    return {70, QStringLiteral("Permiso denegado")};
  return {75, QStringLiteral("Error de acceso a la ruta o al archivo")};
}

QGroupBox* Marco(const QString& titulo, QWidget* padre) {
  auto* marco = new QGroupBox(titulo, padre);
  new QVBoxLayout(marco);
  return marco;
}

}  // namespace ciutarch_cpp

CIUTARCH::CIUTARCH(QWidget* padre)
    : QDialog(padre),
      Toolbar1(new plataforma::BarraHerramientas(this)),
      Discos(new QComboBox(this)),
      Directorios(new QListWidget(this)),
      txPatron(new QLineEdit(this)),
      Archivos(new QListWidget(this)),
      txNombreArchivo(new QLineEdit(this)) {
  setObjectName(QStringLiteral("CIUTARCH"));
  setWindowTitle(QStringLiteral("Importación de accionistas desde archivo"));
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Discos->setObjectName(QStringLiteral("Discos"));
  Directorios->setObjectName(QStringLiteral("Directorios"));
  txPatron->setObjectName(QStringLiteral("txPatron"));
  Archivos->setObjectName(QStringLiteral("Archivos"));
  txNombreArchivo->setObjectName(QStringLiteral("txNombreArchivo"));
  ArmeBarra();
  ArmeMarcos();

  plataforma::InstaleFiltroTeclas(
      Discos, [this](int& tecla) { Funciones_Varias::AvanceConEnter(Discos, tecla); });
  connect(Discos, &QComboBox::activated, this, &CIUTARCH::CambieDisco);
  connect(Directorios, &QListWidget::itemActivated, this, &CIUTARCH::EntreCarpeta);
  connect(txPatron, &QLineEdit::textChanged, this, &CIUTARCH::LleneArchivos);
  connect(Archivos, &QListWidget::currentItemChanged, this, &CIUTARCH::EscojaArchivo);
}

void CIUTARCH::ArmeBarra() {
  Toolbar1->AgregueBoton(QStringLiteral("procesar"), QStringLiteral("Procesar"));
  Toolbar1->AgregueBoton(QStringLiteral("salir"), QStringLiteral("Salir"));
  connect(Toolbar1, &plataforma::BarraHerramientas::BotonPulsado, this, &CIUTARCH::AccionBarra);
}

void CIUTARCH::ArmeMarcos() {
  QGroupBox* unidad = ciutarch_cpp::Marco(QStringLiteral("Unidad de almacenamiento"), this);
  unidad->layout()->addWidget(Discos);
  QGroupBox* directorio = ciutarch_cpp::Marco(QStringLiteral("Directorio"), this);
  directorio->layout()->addWidget(Directorios);
  QGroupBox* archivos = ciutarch_cpp::Marco(QStringLiteral("Archivos disponibles"), this);
  auto* etiqueta = new QLabel(QStringLiteral("Patrón de búsqueda:"), archivos);
  etiqueta->setBuddy(txPatron);
  archivos->layout()->addWidget(etiqueta);
  archivos->layout()->addWidget(txPatron);
  archivos->layout()->addWidget(Archivos);
  QGroupBox* nombre = ciutarch_cpp::Marco(QStringLiteral("Nombre del archivo"), this);
  nombre->layout()->addWidget(txNombreArchivo);

  auto* columna = new QVBoxLayout(this);
  columna->addWidget(Toolbar1);
  columna->addWidget(unidad);
  columna->addWidget(directorio);
  columna->addWidget(archivos);
  columna->addWidget(nombre);
}

QString CIUTARCH::Escoja(QWidget* padre, const QString& nombreInicial, const QString& patron, const QString& titulo) {
  ObjetoGeneral nombre;
  CIUTARCH archivo(padre);
  archivo.pNombreArchivo = &nombre;
  archivo.pNombreInicial = nombreInicial;
  archivo.pPatron = patron;
  archivo.pTitulo = titulo;
  archivo.Muestre();
  return nombre.Text;
}

int CIUTARCH::Muestre() {
  Cargue();
  return plataforma::MuestreModal(*this);
}

void CIUTARCH::Cargue() {
  const QString programa = QCoreApplication::applicationDirPath();
  Discos->clear();
  for (const QFileInfo& raiz : QDir::drives()) Discos->addItem(raiz.absoluteFilePath());
  Discos->addItem(QDir::homePath());
  // The storage the program's folder lies on: the home folder when it holds it, else its root.
  const bool enCasa = programa.startsWith(QDir::homePath() + QLatin1Char('/'));
  Discos->setCurrentIndex(enCasa ? Discos->count() - 1 : 0);
  txPatron->setText(pPatron);
  CambieCarpeta(programa);
  txNombreArchivo->setText(RutaEnCarpeta(pNombreInicial));
  setWindowTitle(pTitulo);
}

void CIUTARCH::CambieDisco(int indice) {
  const QDir disco(Discos->itemText(indice));
  if (!disco.exists() || !disco.isReadable()) {
    plataforma::MsgBox(QStringLiteral("Unidad de disco no disponible, favor probar con otra"));
    Discos->setCurrentIndex(-1);
    return;
  }
  CambieCarpeta(disco.absolutePath());
}

void CIUTARCH::CambieCarpeta(const QString& carpeta) {
  carpeta_ = QDir(carpeta).absolutePath();
  Directorios->clear();
  QDir dir(carpeta_);
  if (!dir.isRoot()) Directorios->addItem(ciutarch_cpp::kSubir);
  Directorios->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
  LleneArchivos();
}

void CIUTARCH::EntreCarpeta(QListWidgetItem* item) {
  if (!item) return;
  QDir dir(carpeta_);
  if (item->text() == ciutarch_cpp::kSubir ? dir.cdUp() : dir.cd(item->text())) CambieCarpeta(dir.path());
}

void CIUTARCH::LleneArchivos() {
  Archivos->clear();
  const QStringList patrones = txPatron->text().split(QLatin1Char(';'), Qt::SkipEmptyParts);
  Archivos->addItems(QDir(carpeta_).entryList(patrones, QDir::Files, QDir::Name));
}

void CIUTARCH::EscojaArchivo(QListWidgetItem* item) {
  if (item) txNombreArchivo->setText(RutaEnCarpeta(item->text()));
}

QString CIUTARCH::RutaEnCarpeta(const QString& nombre) const {
  return carpeta_.endsWith(QLatin1Char('/')) ? carpeta_ + nombre
                                             : carpeta_ + QLatin1Char('/') + nombre;
}

void CIUTARCH::AccionBarra(const QString& llave) {
  if (pNombreArchivo) pNombreArchivo->Text.clear();
  const QString clave = llave.trimmed().toLower();
  if (clave == QLatin1String("salir")) {
    reject();
  } else if (clave == QLatin1String("procesar")) {
    Procese();
  }
}

void CIUTARCH::Procese() {
  const QString nombre = txNombreArchivo->text();
  QFile archivo(nombre);
  if (!QFileInfo::exists(nombre)) {
    plataforma::MsgBox(QStringLiteral("Archivo no existe"));
    return;
  }
  if (!QFileInfo(nombre).isDir() && archivo.open(QIODevice::ReadOnly)) {
    archivo.close();
    if (pNombreArchivo) pNombreArchivo->Text = nombre;
    accept();
    return;
  }
  const auto [numero, descripcion] = ciutarch_cpp::ErrorApertura(archivo);
  plataforma::MsgBox(QStringLiteral("Reporte error número ") + QString::number(numero) +
                     QStringLiteral(" (") + descripcion + QStringLiteral(") a la MARBO/KTL"));
  reject();
}
