#include "platform/ui/ImagenesTeclas.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>

#include "platform/ui/BarraHerramientas.h"

namespace plataforma {
namespace imagenes_teclas_cpp {

// The theme that the README installs; a desktop with a theme of its own keeps it first.
constexpr const char* kTemaRespaldo = "Adwaita";

struct Tecla {
  const char* clave;
  const char* tema;  // freedesktop icon name
  QStyle::StandardPixmap estandar;
};

// Keys with the same job share a picture; the generic one closes the table.
constexpr Tecla kTeclas[] = {
    {"buscar", "edit-find", QStyle::SP_FileDialogContentsView},
    {"grabar", "document-save", QStyle::SP_DialogSaveButton},
    {"agregar", "list-add", QStyle::SP_FileDialogNewFolder},
    {"modificar", "accessories-text-editor", QStyle::SP_FileDialogDetailedView},
    {"borrar", "edit-delete", QStyle::SP_TrashIcon},
    {"eliminar", "edit-delete", QStyle::SP_TrashIcon},
    {"imprimir", "document-print", QStyle::SP_FileIcon},
    {"imprime_asignacion", "document-print", QStyle::SP_FileIcon},
    {"visualizar", "document-print-preview", QStyle::SP_FileDialogContentsView},
    {"ver", "zoom-in", QStyle::SP_FileDialogInfoView},
    {"vernover", "zoom-in", QStyle::SP_FileDialogInfoView},
    {"nover", "zoom-out", QStyle::SP_FileDialogListView},
    {"salir", "application-exit", QStyle::SP_DialogCloseButton},
    {"cerrar", "window-close", QStyle::SP_TitleBarCloseButton},
    {"autorizar", "security-high", QStyle::SP_DialogYesButton},
    {"anular", "process-stop", QStyle::SP_DialogCancelButton},
    {"enviar", "mail-send", QStyle::SP_ArrowForward},
    {"importar", "document-open", QStyle::SP_DialogOpenButton},
    {"aceptar", "emblem-default", QStyle::SP_DialogApplyButton},
    {"confirmar", "emblem-default", QStyle::SP_DialogApplyButton},
    {"aplicar", "emblem-default", QStyle::SP_DialogApplyButton},
    {"escoger", "go-jump", QStyle::SP_DialogOkButton},
    {"detalle", "format-justify-fill", QStyle::SP_FileDialogDetailedView},
    {"refrescar", "view-refresh", QStyle::SP_BrowserReload},
    {"anterior", "go-up", QStyle::SP_ArrowUp},
    {"siguiente", "go-down", QStyle::SP_ArrowDown},
    {"todos", "edit-select-all", QStyle::SP_DialogYesButton},
    {"mtodos", "edit-select-all", QStyle::SP_DialogYesButton},
    {"ninguno", "list-remove", QStyle::SP_DialogNoButton},
    {"mninguno", "list-remove", QStyle::SP_DialogNoButton},
    {"limpiar", "document-revert", QStyle::SP_DialogResetButton},
    {"reiniciar", "document-revert", QStyle::SP_DialogResetButton},
    {"devolver", "mail-reply-sender", QStyle::SP_ArrowBack},
    {"dividir", "edit-cut", QStyle::SP_ToolBarHorizontalExtensionButton},
    {"otra", "media-skip-forward", QStyle::SP_MediaSkipForward},
    {"uno", "user-info", QStyle::SP_ArrowRight},
    {"varios", "system-users", QStyle::SP_FileDialogListView},
    {"denominaciones", "accessories-calculator", QStyle::SP_FileDialogListView},
    {"con_ope", "system-search", QStyle::SP_FileDialogContentsView},
    {"consulta_rechazadas", "dialog-warning", QStyle::SP_MessageBoxWarning},
    {"tercero_rechaza", "dialog-error", QStyle::SP_MessageBoxCritical},
    {"asigna_tercero", "mail-forward", QStyle::SP_ArrowForward},
    {"procesar", "system-run", QStyle::SP_MediaPlay},
    {"borrar_todo", "user-trash", QStyle::SP_TrashIcon},
    {"borrar_otra", "list-remove", QStyle::SP_DialogNoButton},
    {"montos", "accessories-calculator", QStyle::SP_ArrowDown},
    {"consecutivos", "view-sort-ascending", QStyle::SP_FileDialogListView},
    {"titulos_cupones", "format-indent-more", QStyle::SP_FileDialogContentsView},
    {"titulos", "document-new", QStyle::SP_FileDialogNewFolder},
    {"ascii", "text-x-generic", QStyle::SP_FileIcon},
    {"excel", "x-office-spreadsheet", QStyle::SP_FileIcon},
    {"html", "text-html", QStyle::SP_FileIcon},
    {"ejecutar", "system-run", QStyle::SP_CommandLink},
};

ListaImagenes Construya() {
  if (QIcon::fallbackThemeName().isEmpty()) QIcon::setFallbackThemeName(QString::fromLatin1(kTemaRespaldo));
  ListaImagenes lista;
  QStyle* estilo = QApplication::style();
  for (const Tecla& t : kTeclas) {
    QIcon imagen = QIcon::fromTheme(QString::fromLatin1(t.tema));
    if (imagen.isNull() && estilo) imagen = estilo->standardIcon(t.estandar);
    lista.Agregue(QString::fromLatin1(t.clave), imagen);
  }
  return lista;
}

}  // namespace imagenes_teclas_cpp

const ListaImagenes& ImagenesTeclas() {
  static const ListaImagenes lista = imagenes_teclas_cpp::Construya();
  return lista;
}

QIcon ImagenTecla(const QString& clave) {
  const QIcon imagen = ImagenesTeclas().Imagen(clave.trimmed().toLower());
  return imagen.isNull() ? ImagenesTeclas().Imagen(QStringLiteral("ejecutar")) : imagen;
}

QPushButton* BotonImagen(QWidget* padre, const QString& nombre, const QString& clave, const QString& leyenda,
                         const QString& ayuda) {
  auto* boton = new QPushButton(leyenda, padre);
  boton->setObjectName(nombre);
  boton->setIcon(ImagenTecla(clave));
  boton->setToolTip(ayuda.isEmpty() ? leyenda : ayuda);
  boton->setMinimumWidth(boton->sizeHint().width());
  return boton;
}

}  // namespace plataforma
