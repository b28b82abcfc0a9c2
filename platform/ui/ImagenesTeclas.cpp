#include "platform/ui/ImagenesTeclas.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <algorithm>
#include <set>

#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EventosFoco.h"

namespace plataforma {
namespace imagenes_teclas_cpp {

// The program's theme: full-colour action pictures, each job its own. Without it, the theme the
// desktop names, then Adwaita's symbolic pictures, then the style's own.
constexpr const char* kTema = "breeze";
constexpr const char* kTemaRespaldo = "Adwaita";

struct Tecla {
  const char* clave;
  const char* tema;     // freedesktop icon name
  const char* emblema;  // a second picture in the corner, to tell apart jobs of one kind; or null
  QStyle::StandardPixmap estandar;
};

// Keys with the same job share a picture; the generic one closes the table.
constexpr Tecla kTeclas[] = {
    {"buscar", "edit-find", nullptr, QStyle::SP_FileDialogContentsView},
    {"grabar", "document-save", nullptr, QStyle::SP_DialogSaveButton},
    {"almacenar", "document-save", nullptr, QStyle::SP_DialogSaveButton},
    {"agregar", "list-add", nullptr, QStyle::SP_FileDialogNewFolder},
    {"modificar", "document-edit", nullptr, QStyle::SP_FileDialogDetailedView},
    {"borrar", "edit-delete", nullptr, QStyle::SP_TrashIcon},
    {"eliminar", "edit-delete", nullptr, QStyle::SP_TrashIcon},
    {"imprimir", "document-print", nullptr, QStyle::SP_FileIcon},
    {"imprime_asignacion", "document-print", nullptr, QStyle::SP_FileIcon},
    {"copia", "document-export", nullptr, QStyle::SP_FileIcon},
    {"visualizar", "document-print-preview", nullptr, QStyle::SP_FileDialogContentsView},
    {"ver", "view-visible", nullptr, QStyle::SP_FileDialogInfoView},
    {"vernover", "view-visible", nullptr, QStyle::SP_FileDialogInfoView},
    {"nover", "view-hidden", nullptr, QStyle::SP_FileDialogListView},
    {"salir", "application-exit", nullptr, QStyle::SP_DialogCloseButton},
    {"cerrar", "window-close", nullptr, QStyle::SP_TitleBarCloseButton},
    {"terminar", "dialog-cancel", nullptr, QStyle::SP_DialogCancelButton},
    {"cancelar", "dialog-cancel", nullptr, QStyle::SP_DialogCancelButton},
    {"detener", "media-playback-stop", nullptr, QStyle::SP_MediaStop},
    {"autorizar", "security-high", nullptr, QStyle::SP_DialogYesButton},
    {"anular", "process-stop", nullptr, QStyle::SP_DialogCancelButton},
    {"enviar", "mail-send", nullptr, QStyle::SP_ArrowForward},
    {"importar", "document-import", nullptr, QStyle::SP_DialogOpenButton},
    {"cargar", "document-open-folder", nullptr, QStyle::SP_DialogOpenButton},
    {"cargaarchivo", "document-open-folder", nullptr, QStyle::SP_DialogOpenButton},
    {"aceptar", "dialog-ok", nullptr, QStyle::SP_DialogApplyButton},
    {"confirmar", "checkmark", nullptr, QStyle::SP_DialogApplyButton},
    {"aplicar", "games-solve", nullptr, QStyle::SP_DialogApplyButton},
    {"renovar", "media-playlist-repeat", nullptr, QStyle::SP_BrowserReload},
    {"escoger", "go-jump", nullptr, QStyle::SP_DialogOkButton},
    {"detalle", "view-list-details", nullptr, QStyle::SP_FileDialogDetailedView},
    {"refrescar", "view-refresh", nullptr, QStyle::SP_BrowserReload},
    {"anterior", "go-up", nullptr, QStyle::SP_ArrowUp},
    {"siguiente", "go-down", nullptr, QStyle::SP_ArrowDown},
    {"todos", "edit-select-all", nullptr, QStyle::SP_DialogYesButton},
    {"mtodos", "edit-select-all", nullptr, QStyle::SP_DialogYesButton},
    {"ninguno", "edit-select-none", nullptr, QStyle::SP_DialogNoButton},
    {"mninguno", "edit-select-none", nullptr, QStyle::SP_DialogNoButton},
    {"limpiar", "edit-clear", nullptr, QStyle::SP_DialogResetButton},
    {"reiniciar", "edit-reset", nullptr, QStyle::SP_DialogResetButton},
    {"inicia", "edit-reset", nullptr, QStyle::SP_DialogResetButton},
    {"devolver", "mail-reply-sender", nullptr, QStyle::SP_ArrowBack},
    {"dividir", "edit-cut", nullptr, QStyle::SP_ToolBarHorizontalExtensionButton},
    {"otra", "media-skip-forward", nullptr, QStyle::SP_MediaSkipForward},
    {"uno", "user-identity", nullptr, QStyle::SP_ArrowRight},
    {"varios", "system-users", nullptr, QStyle::SP_FileDialogListView},
    {"clientes", "user-others", nullptr, QStyle::SP_FileDialogListView},
    {"notas", "view-pim-notes", nullptr, QStyle::SP_FileDialogDetailedView},
    {"derechoseconomicos", "format-currency", nullptr, QStyle::SP_FileDialogInfoView},
    {"certificacion", "view-certificate", nullptr, QStyle::SP_FileIcon},
    {"archivar", "archive-insert", nullptr, QStyle::SP_DialogSaveButton},
    {"denominaciones", "view-currency-list", nullptr, QStyle::SP_FileDialogListView},
    {"con_ope", "view-financial-list", nullptr, QStyle::SP_FileDialogContentsView},
    {"consulta_rechazadas", "dialog-warning", nullptr, QStyle::SP_MessageBoxWarning},
    {"tercero_rechaza", "dialog-error", nullptr, QStyle::SP_MessageBoxCritical},
    {"asigna_tercero", "mail-forward", nullptr, QStyle::SP_ArrowForward},
    {"procesar", "system-run", nullptr, QStyle::SP_MediaPlay},
    {"borrar_todo", "user-trash", nullptr, QStyle::SP_TrashIcon},
    {"borrar_otra", "list-remove", nullptr, QStyle::SP_DialogNoButton},
    {"montos", "accessories-calculator", nullptr, QStyle::SP_ArrowDown},
    {"consecutivos", "view-sort-ascending", nullptr, QStyle::SP_FileDialogListView},
    {"titulos_cupones", "format-indent-more", nullptr, QStyle::SP_FileDialogContentsView},
    {"titulos", "document-new", nullptr, QStyle::SP_FileDialogNewFolder},
    {"ascii", "text-x-generic", nullptr, QStyle::SP_FileIcon},
    {"generar", "text-x-generic", nullptr, QStyle::SP_FileIcon},
    {"excel", "x-office-spreadsheet", nullptr, QStyle::SP_FileIcon},
    {"html", "text-html", nullptr, QStyle::SP_FileIcon},
    {"xml", "text-xml", nullptr, QStyle::SP_FileIcon},
    {"xmlsaldos", "text-xml", nullptr, QStyle::SP_FileIcon},
    {"xmlrecompras", "text-xml", "media-playlist-repeat", QStyle::SP_FileIcon},
    {"xmlaportes", "text-xml", "list-add", QStyle::SP_FileIcon},
    {"ejecutar", "run-build", nullptr, QStyle::SP_CommandLink},
};

// The folders the icon themes live in: the offscreen platform and some desktops search only
// Qt's own resources.
void PrepareTema() {
  QStringList rutas = QIcon::themeSearchPaths();
  for (const QString& r : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                   QStandardPaths::LocateDirectory))
    if (!rutas.contains(r)) rutas << r;
  QIcon::setThemeSearchPaths(rutas);
  const QString tema = QString::fromLatin1(kTema);
  if (std::any_of(rutas.begin(), rutas.end(), [&tema](const QString& r) {
        return QFileInfo::exists(r + QLatin1Char('/') + tema + QStringLiteral("/index.theme"));
      }))
    QIcon::setThemeName(tema);
  if (QIcon::fallbackThemeName().isEmpty()) QIcon::setFallbackThemeName(QString::fromLatin1(kTemaRespaldo));
}

// The theme's picture, else its symbolic form; null when the themes have neither.
QIcon DelTema(const char* nombre) {
  const QString n = QString::fromLatin1(nombre);
  const QIcon imagen = QIcon::fromTheme(n);
  return imagen.isNull() ? QIcon::fromTheme(n + QStringLiteral("-symbolic")) : imagen;
}

// `base` in the upper left three quarters with `emblema` in the lower right half, at the sizes
// keys are drawn; the base is cut away under the emblem, so that the two do not run together.
QIcon ConEmblema(const QIcon& base, const QIcon& emblema) {
  QIcon compuesta;
  for (int lado : {16, 22, 24, 32, 48}) {
    QPixmap dibujo(lado, lado);
    dibujo.fill(Qt::transparent);
    QPainter pintor(&dibujo);
    pintor.drawPixmap(0, 0, base.pixmap(lado * 3 / 4, lado * 3 / 4));
    const int chico = lado / 2;
    const QRect esquina(lado - chico, lado - chico, chico, chico);
    pintor.setCompositionMode(QPainter::CompositionMode_Clear);
    pintor.fillRect(esquina.adjusted(-1, -1, 0, 0), Qt::transparent);
    pintor.setCompositionMode(QPainter::CompositionMode_SourceOver);
    pintor.drawPixmap(esquina.topLeft(), emblema.pixmap(chico, chico));
    pintor.end();
    compuesta.addPixmap(dibujo);
  }
  return compuesta;
}

// The pictures that stand in for a job's own: a symbolic one, or the style's.
std::set<qint64>& Respaldos() {
  static std::set<qint64> respaldos;
  return respaldos;
}

QIcon Imagen(const Tecla& t, QStyle* estilo) {
  QIcon imagen = DelTema(t.tema);
  const bool respaldo = imagen.isNull() || imagen.name().endsWith(QLatin1String("-symbolic"));
  if (imagen.isNull() && estilo) imagen = estilo->standardIcon(t.estandar);
  const QIcon emblema = t.emblema ? DelTema(t.emblema) : QIcon();
  if (!imagen.isNull() && !emblema.isNull()) imagen = ConEmblema(imagen, emblema);
  if (respaldo) Respaldos().insert(imagen.cacheKey());
  return imagen;
}

ListaImagenes Construya() {
  PrepareTema();
  ListaImagenes lista;
  QStyle* estilo = QApplication::style();
  for (const Tecla& t : kTeclas) lista.Agregue(QString::fromLatin1(t.clave), Imagen(t, estilo));
  return lista;
}

}  // namespace imagenes_teclas_cpp

const ListaImagenes& ImagenesTeclas() {
  static const ListaImagenes lista = imagenes_teclas_cpp::Construya();
  return lista;
}

bool EsTeclaConocida(const QString& clave) { return !ImagenesTeclas().Imagen(clave.trimmed().toLower()).isNull(); }

QIcon ImagenTecla(const QString& clave) {
  const QIcon imagen = ImagenesTeclas().Imagen(clave.trimmed().toLower());
  return imagen.isNull() ? ImagenesTeclas().Imagen(QStringLiteral("ejecutar")) : imagen;
}

bool EsImagenDeRespaldo(const QIcon& imagen) {
  const ListaImagenes& lista = ImagenesTeclas();
  return imagen.isNull() || imagen.cacheKey() == lista.Imagen(QStringLiteral("ejecutar")).cacheKey() ||
         imagenes_teclas_cpp::Respaldos().count(imagen.cacheKey()) > 0;
}

QPushButton* BotonImagen(QWidget* padre, const QString& nombre, const QString& clave, const QString& leyenda,
                         const QString& ayuda) {
  auto* boton = new QPushButton(leyenda, padre);
  boton->setObjectName(nombre);
  boton->setIcon(ImagenTecla(clave));
  boton->setToolTip(ayuda.isEmpty() ? leyenda : ayuda);
  boton->setMinimumWidth(boton->sizeHint().width());
  // A key that leaves takes no focus from the box the user is in: the box's check on leaving
  // would keep the user in the screen.
  for (const char* sale : {"salir", "cancelar", "terminar"})
    if (clave.compare(QLatin1String(sale), Qt::CaseInsensitive) == 0) MarqueTeclaDeSalida(boton);
  return boton;
}

}  // namespace plataforma
