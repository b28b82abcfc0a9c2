/*
 * Keeps rows of UTF-8 text in a table model and shows them in a row-selecting view that tells the
 * screen about moves, clicks, keys and edits. A typed value goes from the editor through the
 * view's commit to the model's setData, where it may be refused before it is stored and announced.
 * The model ties pictures to a row's identity but colours to its position, so the two fare
 * differently in a sort. The view's flags tell the user's moves from the program's and hold an
 * editor open while a handler runs.
 */
#include "platform/ui/Cuadricula.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/ui/Controles.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace plataforma {
namespace cuadricula_cpp {

QString DesdeUtf8(const std::string& texto) { return QString::fromStdString(texto); }

// The rows a column's opening width is measured on: the first ones the user sees.
constexpr int kFilasMedidas = 100;
// No column opens wider than this, however long a text of its first rows.
constexpr int kAnchoMaximo = 400;

}  // namespace cuadricula_cpp

// ---- model ---------------------------------------------------------------------------------

int ModeloCuadricula::rowCount(const QModelIndex& padre) const {
  // The table is flat: a valid parent is a cell, and cells have no children.
  return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloCuadricula::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : columnas_;
}

// The display role passes the stored text through the column's format, while the edit role gives
// it raw, so an editor opens on the value and not on its formatted look.
QVariant ModeloCuadricula::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid()) return {};
  const int f = indice.row(), c = indice.column();
  const bool marca = columnasMarca_.count(c) > 0;
  const Columna* info = InfoColumna(c);
  switch (rol) {
    case Qt::DisplayRole:
      if (marca) return {};
      return info ? info->formato.Muestre(cuadricula_cpp::DesdeUtf8(filas_[f][c])) : cuadricula_cpp::DesdeUtf8(filas_[f][c]);
    case Qt::EditRole:
      return cuadricula_cpp::DesdeUtf8(filas_[f][c]);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Alineacion(info));
    case Qt::DecorationRole: {
      const auto i = imagenes_.find({identidades_[f], c});
      return i == imagenes_.end() ? QVariant() : QVariant(i->second);
    }
    case Qt::CheckStateRole:
      if (!marca) return {};
      // A mark is stored as text: "1", with or without spaces around it, is checked, and anything
      // else, an empty cell included, is unchecked.
      return cuadricula_cpp::DesdeUtf8(filas_[f][c]).trimmed() == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
      // Colours are sparse: the outer list may end before this row, and a row never coloured holds
      // an empty entry. Both tests must come before the index by column.
      if (f >= static_cast<int>(colores_.size()) || colores_[f].empty()) return {};
      const Colores& k = colores_[f][c];
      const QColor& color = rol == Qt::BackgroundRole ? k.fondo : k.letra;
      // An invalid colour answers nothing, so the view falls back to its palette.
      return color.isValid() ? QVariant(color) : QVariant();
    }
    default:
      return {};
  }
}

// The way in for the user's edits and marks. Refusals come first, then the text is stored, and
// CeldaCambio is told last so that its handlers read the new value. The program's own writes go
// through FijeTexto and raise no CeldaCambio.
bool ModeloCuadricula::setData(const QModelIndex& indice, const QVariant& valor, int rol) {
  if (!indice.isValid()) return false;
  QString texto;
  if (rol == Qt::CheckStateRole)
    texto = valor.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
  else if (rol == Qt::EditRole)
    texto = valor.toString();
  else
    return false;
  bool rechazar = false;
  if (rol == Qt::CheckStateRole) {
    // A mark has no editor that could have asked beforehand, so the question is put here, before
    // the value is offered for acceptance.
    emit AntesDeMarcar(indice.row(), indice.column(), rechazar);
    if (rechazar) return false;
  }
  // an amount typed with more decimals than its column shows would add up to another sum
  if (const Columna* info = rol == Qt::EditRole ? InfoColumna(indice.column()) : nullptr)
    if (const QString sobran = info->formato.SobranDecimales(texto); !sobran.isEmpty()) {
      // The message runs inside the editor's commit; the view's hold on its editors keeps this one
      // open meanwhile.
      MsgBox(sobran, vbOKOnly, QStringLiteral("No se acepta el dato"));
      return false;
    }
  emit CeldaPorAceptar(indice.row(), indice.column(), texto, rechazar);
  if (rechazar) return false;
  FijeTexto(indice.row(), indice.column(), texto);
  emit CeldaCambio(indice.row(), indice.column());
  return true;
}

// Without editing, marks cannot be clicked either. A mark column is checkable but not editable, so
// no text editor opens over its check box.
Qt::ItemFlags ModeloCuadricula::flags(const QModelIndex& indice) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!editable_) return f;
  if (columnasMarca_.count(indice.column())) return f | Qt::ItemIsUserCheckable;
  return f | Qt::ItemIsEditable;
}

QVariant ModeloCuadricula::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (orientacion == Qt::Vertical) return rol == Qt::DisplayRole ? QVariant(seccion + 1) : QVariant();
  const Columna* info = InfoColumna(seccion);
  if (rol == Qt::DisplayRole) return info ? info->titulo : QString();
  if (rol == Qt::FontRole && info && info->letraTitulo) return *info->letraTitulo;
  return {};
}

void ModeloCuadricula::sort(int columna, Qt::SortOrder orden) {
  Ordene({{columna, orden == Qt::AscendingOrder}});
}

// Sorts a list of row numbers first and then moves the rows once into that order. With the keys
// "b", "a", "c" ascending, the list 0, 1, 2 becomes 1, 0, 2. Earlier criteria weigh more, and rows
// equal in every key keep the order they had.
void ModeloCuadricula::Ordene(const std::vector<CriterioOrden>& criterios) {
  // Each key column is turned into its sort texts once, not at every comparison.
  std::vector<std::vector<QString>> claves;
  std::vector<bool> ascendentes;
  for (const CriterioOrden& k : criterios) {
    // A criterion on a column that does not exist is passed over; if none is left, the method
    // returns before any signal and the order stays.
    if (k.columna < 0 || k.columna >= columnas_) continue;
    const Columna* info = InfoColumna(k.columna);
    std::vector<QString> clave;
    clave.reserve(filas_.size());
    for (const Fila& f : filas_)
      clave.push_back(info ? info->formato.Clave(cuadricula_cpp::DesdeUtf8(f[k.columna])) : cuadricula_cpp::DesdeUtf8(f[k.columna]));
    claves.push_back(std::move(clave));
    ascendentes.push_back(k.ascendente);
  }
  if (claves.empty()) return;
  std::vector<int> orden_(filas_.size());
  std::iota(orden_.begin(), orden_.end(), 0);
  std::stable_sort(orden_.begin(), orden_.end(), [&](int a, int b) {
    for (std::size_t k = 0; k < claves.size(); ++k) {
      // The first key that differs decides. Two rows equal in every key answer false both ways,
      // which the sort needs to treat them as equal.
      const int r = QString::compare(claves[k][a], claves[k][b]);
      if (r != 0) return ascendentes[k] ? r < 0 : r > 0;
    }
    return false;
  });
  emit layoutAboutToBeChanged();
  std::vector<Fila> filas;
  std::vector<std::uint64_t> ids;
  filas.reserve(filas_.size());
  ids.reserve(filas_.size());
  for (int i : orden_) {
    // Moving empties the old row, which is harmless because the sort texts were copied beforehand
    // and the old list is replaced right after.
    filas.push_back(std::move(filas_[i]));
    ids.push_back(identidades_[i]);
  }
  filas_ = std::move(filas);
  identidades_ = std::move(ids);
  // Colours belong to row positions and would now sit on other rows, so they are dropped; the
  // screen colours again after a sort. Pictures follow through the identities moved along with the
  // rows.
  colores_.clear();
  emit layoutChanged();
}

void ModeloCuadricula::FijeColumnas(int cantidad) {
  beginResetModel();
  columnas_ = std::max(0, cantidad);
  // Rows already held are cut or padded with empty cells to the new count, so that any column
  // below columnas_ can be read without a further check.
  for (Fila& f : filas_) Ajuste(f);
  // A coloured row has one entry per old column; kept after a widening, data() would read past its
  // end.
  colores_.clear();
  endResetModel();
}

// An alignment set for the column wins; otherwise a numeric format goes right and the rest left,
// centred vertically.
Qt::Alignment ModeloCuadricula::Alineacion(const Columna* info) {
  if (info && info->alineacion) return *info->alineacion;
  return (info && info->formato.numerico ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

FormatoVisual ModeloCuadricula::Formato(int columna) const {
  const Columna* info = InfoColumna(columna);
  return info ? info->formato : FormatoVisual();
}

// Null when nothing was set for the column. The pointer leads into the vector, so it must not be
// kept across ColumnaParaFijar, which may grow and move it.
const ModeloCuadricula::Columna* ModeloCuadricula::InfoColumna(int columna) const {
  return columna >= 0 && columna < static_cast<int>(infoColumnas_.size()) ? &infoColumnas_[columna]
                                                                          : nullptr;
}

// Grows the settings up to the column: column 3 on an empty list makes four entries. This lets a
// heading or format be set before the columns exist. Callers turn negative columns away first.
ModeloCuadricula::Columna& ModeloCuadricula::ColumnaParaFijar(int columna) {
  if (columna >= static_cast<int>(infoColumnas_.size())) infoColumnas_.resize(columna + 1);
  return infoColumnas_[columna];
}

void ModeloCuadricula::FijeTitulo(int columna, const QString& titulo) {
  if (columna < 0) return;
  ColumnaParaFijar(columna).titulo = titulo;
  // The view listens to this and widens the column to its new heading.
  emit headerDataChanged(Qt::Horizontal, columna, columna);
}

void ModeloCuadricula::FijeLetraTitulo(int columna, const QFont& letra) {
  if (columna < 0) return;
  ColumnaParaFijar(columna).letraTitulo = letra;
  emit headerDataChanged(Qt::Horizontal, columna, columna);
}

// The format changes only the look; stored texts stay as they are. The repaint is asked for only
// when the column exists and there are rows, since without rows the last index would be row -1.
void ModeloCuadricula::FijeFormato(int columna, FormatoVisual formato) {
  if (columna < 0) return;
  ColumnaParaFijar(columna).formato = std::move(formato);
  if (columna < columnas_ && !filas_.empty())
    emit dataChanged(index(0, columna), index(rowCount() - 1, columna), {Qt::DisplayRole});
}

void ModeloCuadricula::FijeAlineacion(int columna, Qt::Alignment alineacion) {
  if (columna < 0) return;
  ColumnaParaFijar(columna).alineacion = alineacion;
  if (columna < columnas_ && !filas_.empty())
    emit dataChanged(index(0, columna), index(rowCount() - 1, columna), {Qt::TextAlignmentRole});
}

// Empties the rows and what hangs on them, while headings, formats, lists of choices and mark
// columns stay for the next fill. The identity counter runs on, so an identity kept from before
// does not match a new row.
void ModeloCuadricula::Limpie() {
  beginResetModel();
  filas_.clear();
  identidades_.clear();
  colores_.clear();
  imagenes_.clear();
  endResetModel();
}

void ModeloCuadricula::Ajuste(Fila& fila) const {
  // The rest of the model indexes cells by column without looking at the row's length, so each row
  // must pass here before it is stored.
  fila.resize(columnas_);
  fila.shrink_to_fit();
}

// A position below zero or past the end means the end. The identity list gets its entry at the
// same place, since both lists are read by the same row number.
void ModeloCuadricula::AgregueFila(Fila fila, int posicion) {
  const int n = static_cast<int>(filas_.size());
  if (posicion < 0 || posicion > n) posicion = n;
  Ajuste(fila);
  beginInsertRows(QModelIndex(), posicion, posicion);
  filas_.insert(filas_.begin() + posicion, std::move(fila));
  identidades_.insert(identidades_.begin() + posicion, siguienteIdentidad_++);
  // Colours need shifting only when they reach this row: with colours up to row 2, an insertion at
  // 1 adds an empty entry, and one at 5 adds none.
  if (posicion < static_cast<int>(colores_.size()))
    colores_.insert(colores_.begin() + posicion, std::vector<Colores>());
  endInsertRows();
}

// Adds a whole block under one notice to the view. The new rows come after the last coloured one,
// so the colours need no shifting.
void ModeloCuadricula::AgregueFilas(std::vector<Fila> filas) {
  if (filas.empty()) return;
  const int n = static_cast<int>(filas_.size());
  // The last row of the notice is inclusive: 5 rows added to 10 are told as 10 to 14.
  beginInsertRows(QModelIndex(), n, n + static_cast<int>(filas.size()) - 1);
  // Grown by doubling, so that a search delivered in blocks moves each row a few times only.
  const std::size_t total = filas_.size() + filas.size();
  // With room for 1000 rows and 1200 needed, this reserves 2000. Reserving exactly 1200 would move
  // the whole list again at the next block.
  if (total > filas_.capacity()) filas_.reserve(std::max(total, 2 * filas_.capacity()));
  if (total > identidades_.capacity())
    identidades_.reserve(std::max(total, 2 * identidades_.capacity()));
  for (Fila& f : filas) {
    Ajuste(f);
    filas_.push_back(std::move(f));
    identidades_.push_back(siguienteIdentidad_++);
  }
  endInsertRows();
}

void ModeloCuadricula::ElimineFila(int fila) {
  if (fila < 0 || fila >= static_cast<int>(filas_.size())) return;
  beginRemoveRows(QModelIndex(), fila, fila);
  filas_.erase(filas_.begin() + fila);
  // This must run before the identity is erased: it still reads the row's identity to find the
  // row's pictures.
  std::erase_if(imagenes_, [this, fila](const auto& i) { return i.first.first == identidades_[fila]; });
  identidades_.erase(identidades_.begin() + fila);
  if (fila < static_cast<int>(colores_.size())) colores_.erase(colores_.begin() + fila);
  endRemoveRows();
}

bool ModeloCuadricula::EnRango(int fila, int columna) const {
  return fila >= 0 && fila < static_cast<int>(filas_.size()) && columna >= 0 && columna < columnas_;
}

QString ModeloCuadricula::Texto(int fila, int columna) const {
  return EnRango(fila, columna) ? cuadricula_cpp::DesdeUtf8(filas_[fila][columna]) : QString();
}

// Stores and repaints without asking or telling any handler. A cell out of range is ignored.
void ModeloCuadricula::FijeTexto(int fila, int columna, const QString& texto) {
  if (!EnRango(fila, columna)) return;
  filas_[fila][columna] = texto.toStdString();
  const QModelIndex i = index(fila, columna);
  emit dataChanged(i, i);
}

// An identity stays with its row through sorting, inserting and removing, so it can be kept where
// a row number would go stale. Out of range answers 0.
std::uint64_t ModeloCuadricula::Identidad(int fila) const {
  return fila >= 0 && fila < static_cast<int>(identidades_.size()) ? identidades_[fila] : 0;
}

// Searches from the first row, so the cost grows with the rows; -1 when the row is gone.
int ModeloCuadricula::FilaDeIdentidad(std::uint64_t identidad) const {
  const auto i = std::find(identidades_.begin(), identidades_.end(), identidad);
  return i == identidades_.end() ? -1 : static_cast<int>(i - identidades_.begin());
}

void ModeloCuadricula::FijeColor(int fila, int columna, const QColor& fondo, const QColor& letra) {
  if (!EnRango(fila, columna)) return;
  // The list grows only as far as the coloured row: colouring row 4 first makes five entries, and
  // just the last gets its per-column colours. It thus never grows longer than the rows.
  if (static_cast<int>(colores_.size()) <= fila) colores_.resize(fila + 1);
  if (colores_[fila].empty()) colores_[fila].resize(columnas_);
  colores_[fila][columna] = {fondo, letra};
  const QModelIndex i = index(fila, columna);
  emit dataChanged(i, i);
}

// The list is read when an editor opens on the column; an empty one takes the column back to a
// text editor.
void ModeloCuadricula::FijeListaColumna(int columna, const QStringList& opciones) {
  if (opciones.isEmpty())
    listas_.erase(columna);
  else
    listas_[columna] = opciones;
}

QStringList ModeloCuadricula::ListaColumna(int columna) const {
  const auto i = listas_.find(columna);
  return i == listas_.end() ? QStringList() : i->second;
}

void ModeloCuadricula::FijeImagen(int fila, int columna, const QIcon& imagen) {
  if (!EnRango(fila, columna)) return;
  // Keyed by identity and not by row number, so the picture stays with its row when rows are
  // sorted or inserted.
  const std::pair<std::uint64_t, int> llave{identidades_[fila], columna};
  // A null picture removes the entry instead of storing it, which keeps TieneImagen true only for
  // cells that show one.
  if (imagen.isNull())
    imagenes_.erase(llave);
  else
    imagenes_[llave] = imagen;
  emit dataChanged(index(fila, columna), index(fila, columna), {Qt::DecorationRole});
}

bool ModeloCuadricula::TieneImagen(int fila, int columna) const {
  return EnRango(fila, columna) && imagenes_.count({identidades_[fila], columna}) > 0;
}

void ModeloCuadricula::FijeColumnaMarca(int columna, bool esMarca) {
  if (esMarca)
    columnasMarca_.insert(columna);
  else
    columnasMarca_.erase(columna);
}

// ---- view ----------------------------------------------------------------------------------

// Gives each cell editor the grid's key filter; a column with a list of choices gets a
// drop-down instead of a text editor.
class DelegadoCuadricula : public QStyledItemDelegate {
 public:
  explicit DelegadoCuadricula(Cuadricula* cuadricula)
      : QStyledItemDelegate(cuadricula), cuadricula_(cuadricula) {}

  // Both kinds of editor must be registered with the grid, because its commitData and closeEditor
  // ignore an editor they do not know.
  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                        const QModelIndex& indice) const override {
    const QStringList opciones = cuadricula_->Modelo().ListaColumna(indice.column());
    if (!opciones.isEmpty()) {
      auto* lista = new QComboBox(padre);
      lista->addItems(opciones);
      // A choice counts at once, as the classic grid's list did.
      auto* delegado = const_cast<DelegadoCuadricula*>(this);
      QObject::connect(lista, &QComboBox::activated, delegado, [delegado, lista] { emit delegado->commitData(lista); });
      cuadricula_->RegistreEditor(lista, indice);
      return lista;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(padre, opcion, indice);
    if (editor) {
      Cuadricula* c = cuadricula_;
      // A persistent index follows the cell when rows are added or removed while the editor is
      // open, and turns invalid if its row goes; the key filter checks for that.
      const QPersistentModelIndex celda(indice);
      InstaleFiltroTeclas(editor, [c, celda](int& codigo) { c->FiltreTeclaEditor(celda, codigo); });
      // Null for an editor that is not a line edit. The drop-down branch leaves it unset, so
      // TextoEnEdicion and TermineEdicion work on text editors only.
      c->editor_ = qobject_cast<QLineEdit*>(editor);
      c->RegistreEditor(editor, indice);
      // an amount column's cell takes the decimals its format shows, as an amount box does
      if (c->editor_) LimiteDecimales(c->editor_, c->FormatoColumna(indice.column()));
    }
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
    if (auto* lista = qobject_cast<QComboBox*>(editor)) {
      // A stored text that is not among the choices leaves the list with nothing chosen.
      lista->setCurrentIndex(lista->findText(indice.data(Qt::EditRole).toString()));
      return;
    }
    QStyledItemDelegate::setEditorData(editor, indice);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override {
    if (auto* lista = qobject_cast<QComboBox*>(editor)) {
      // With nothing chosen, or the same text chosen, nothing is written. Opening and closing the
      // list therefore raises no acceptance signal and does not replace a stored value missing
      // from the choices.
      if (lista->currentIndex() >= 0 && lista->currentText() != indice.data(Qt::EditRole).toString())
        modelo->setData(indice, lista->currentText(), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, modelo, indice);
  }

 private:
  Cuadricula* cuadricula_;
};

Cuadricula::Cuadricula(QWidget* padre) : QTableView(padre) {
  // The model comes first: setting it gives the view the selection model that ConecteEventos
  // connects to.
  setModel(&modelo_);
  setItemDelegate(new DelegadoCuadricula(this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setSectionsClickable(true);
  ConecteEventos();
}

// The focus moves while the widgets below are taken down; the grid no longer listens by then.
Cuadricula::~Cuadricula() { disconnect(foco_); }

// Wires the model, the headers and the selection to the grid's own signals. Marks are asked about
// through AntesDeEditar, so one handler can refuse both an edit and a mark.
void Cuadricula::ConecteEventos() {
  connect(&modelo_, &ModeloCuadricula::AntesDeMarcar, this, &Cuadricula::AntesDeEditar);
  connect(&modelo_, &ModeloCuadricula::CeldaPorAceptar, this, &Cuadricula::CeldaPorAceptar);
  connect(&modelo_, &ModeloCuadricula::CeldaCambio, this, &Cuadricula::CeldaCambio);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& actual, const QModelIndex& previa) {
            // Taking the flag clears it, so the first move an input causes counts as the user's
            // and later ones made by handlers do not.
            const bool delUsuario = std::exchange(entradaDelUsuario_, false);
            // A handler run by this move (a commit's box) moved the cursor again: that move
            // has been told, this one is past.
            if (actual != currentIndex()) return;
            // Moves made through MuevaSinSalida skip the leaving signals. When SalgaDeCelda
            // answers true, it has already finished the move and told the row, so nothing is left
            // to do here.
            if (!moviendo_ && previa.isValid() && actual != previa && SalgaDeCelda(actual, previa)) return;
            if (delUsuario) usuarioPendiente_ = true;
            NotifiqueFila(actual);
          });
  connect(this, &QTableView::clicked, this,
          [this](const QModelIndex& i) { emit ClicEn(kZonaCelda, i.row(), i.column()); });
  connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    emit DobleClic(i.row());
    emit DobleClicEn(kZonaCelda, i.row(), i.column());
  });
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int columna) { emit ClicEn(kZonaTitulo, -1, columna); });
  connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
          [this](int columna) { emit DobleClicEn(kZonaTitulo, -1, columna); });
  connect(&modelo_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int primera, int ultima) {
    // Only rows among the first 100 are measured: a block arriving as rows 80 to 179 is measured
    // from 80 to 99. After LimpiePagina none are, so the widths hold from page to page.
    if (primera < cuadricula_cpp::kFilasMedidas && !anchosDeApertura_)
      EnsancheColumnas(0, CantidadColumnas() - 1, primera, std::min(ultima, cuadricula_cpp::kFilasMedidas - 1));
  });
  connect(&modelo_, &QAbstractItemModel::headerDataChanged, this,
          [this](Qt::Orientation orientacion, int primera, int ultima) {
            // The row range 0 to -1 is empty, so just the heading and, for an amount column, its
            // largest amount are measured.
            if (orientacion == Qt::Horizontal) EnsancheColumnas(primera, ultima, 0, -1);
          });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { updateGeometry(); });
  connect(horizontalHeader(), &QHeaderView::sectionCountChanged, this, [this] { updateGeometry(); });
  // The row numbers take room beside the columns: the size hint follows them when they appear
  // and when they gain a digit (counted, not measured, as rows arrive one by one).
  connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, [this](int antes, int ahora) {
    if (antes == 0 || ahora == 0 || QString::number(antes).size() != QString::number(ahora).size()) updateGeometry();
  });
  // The application reports focus changes anywhere. Enfocada is raised only when the focus enters
  // from outside, so passing between the grid and its cell editor is silent.
  foco_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
    const auto dentro = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
    if (dentro(ahora) && !dentro(antes)) emit Enfocada();
  });
}

// Widens the columns to their heading and the texts of the rows given, as shown; a column
// closed with width 0 stays closed, and none narrows.
void Cuadricula::EnsancheColumnas(int primera, int ultima, int desdeFila, int hastaFila) {
  const QFontMetrics letra(font());
  const int margen = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
  for (int c = std::max(0, primera); c <= ultima && c < CantidadColumnas(); ++c) {
    const int actual = columnWidth(c);
    // Width 0 means closed on purpose; widening it would bring a hidden column back.
    if (actual == 0 || isColumnHidden(c)) continue;
    int ancho = horizontalHeader()->sectionSizeHint(c);
    // An amount column holds its largest amount whole, whatever its first rows.
    if (const FormatoVisual formato = FormatoColumna(c); formato.numerico)
      ancho = std::max(ancho, letra.horizontalAdvance(formato.MontoMayor()) + margen);
    // A text is as wide wherever it repeats (a date, an amount, a custody): measured once.
    QSet<QString> medidos;
    for (int f = desdeFila; f <= hastaFila; ++f) {
      const QString texto = modelo_.data(modelo_.index(f, c), Qt::DisplayRole).toString();
      if (medidos.contains(texto)) continue;
      medidos.insert(texto);
      ancho = std::max(ancho, letra.horizontalAdvance(texto) + margen);
    }
    // The limit binds the heading and the largest amount too. A text needing 520 pixels opens the
    // column at 400, while a column already at 450 stays there because it never narrows.
    ancho = std::min(ancho, cuadricula_cpp::kAnchoMaximo);
    if (ancho > actual) setColumnWidth(c, ancho);
  }
}

// The width given is a minimum unless it is 0, which closes the column: heading and first rows may
// widen it at once. Without rows the last row is -1 and no cell is measured.
void Cuadricula::FijeAnchoColumna(int columna, int ancho) {
  setColumnWidth(columna, ancho);
  EnsancheColumnas(columna, columna, 0, std::min(CantidadFilas(), cuadricula_cpp::kFilasMedidas) - 1);
}

QSize Cuadricula::sizeHint() const {
  QSize tamano = QTableView::sizeHint();
  tamano.setWidth(std::max(tamano.width(), AnchoDeColumnas()));
  return tamano;
}

// Tells the screen about a change of row, not of column. It compares with the last row told, so
// calling it twice for one move is harmless.
void Cuadricula::NotifiqueFila(const QModelIndex& actual) {
  const int nueva = actual.isValid() ? actual.row() : -1;
  // A user's move within the row ends here too: the program's next move is not the user's.
  const bool delUsuario = std::exchange(usuarioPendiente_, false);
  if (nueva == filaAnterior_) return;
  const int anterior = filaAnterior_;
  // Stored before the signals go out: a handler that moves the cursor again is then compared with
  // this row and not with the one before.
  filaAnterior_ = nueva;
  AnuncieFila(anterior, nueva, delUsuario);
}

void Cuadricula::AnuncieFila(int anterior, int nueva, bool delUsuario) {
  // Moves the handlers make in turn are the program's.
  movidaDelUsuario_ = delUsuario;
  emit CambioDeFila(anterior, nueva);
  emit FilaCambiada();
  movidaDelUsuario_ = false;
}

// Moves the cursor without the leaving signals and without touching the selection; the change of
// row is still told.
void Cuadricula::MuevaSinSalida(const QModelIndex& indice) {
  const bool antes = moviendo_;
  moviendo_ = true;
  selectionModel()->setCurrentIndex(indice, QItemSelectionModel::NoUpdate);
  // Restores the earlier value instead of false, so a nested move does not end the outer one's
  // mark.
  moviendo_ = antes;
}

// The user's move is held back on the cell left while its handlers run.
bool Cuadricula::SalgaDeCelda(const QModelIndex& destino, const QModelIndex& previa) {
  static const QMetaMethod conFila = QMetaMethod::fromSignal(&Cuadricula::SalidaCelda);
  static const QMetaMethod sinFila = QMetaMethod::fromSignal(&Cuadricula::SalidaCeldaActual);
  // With nobody listening, false sends the move down the ordinary path and the cursor never jumps
  // back.
  if (!isSignalConnected(conFila) && !isSignalConnected(sinFila)) return false;
  // The handlers may add or remove rows. With a move from row 2 to row 5 and a handler that
  // deletes row 0, the move ends on row 4, the same record.
  const QPersistentModelIndex hacia(destino), desde(previa);
  MuevaSinSalida(previa);
  emit SalidaCelda(previa.row());
  emit SalidaCeldaActual();
  // Set after the handlers and not before, because the step back to the old cell goes through
  // NotifiqueFila, which clears it.
  usuarioPendiente_ = true;
  // The user's move goes on only if both cells still exist and no handler moved the cursor;
  // otherwise the screen's choice stands.
  if (desde.isValid() && currentIndex() == desde && hacia.isValid()) MuevaSinSalida(hacia);
  // Tells the row where the cursor ended up, if the moves above have not told it yet.
  NotifiqueFila(currentIndex());
  usuarioPendiente_ = false;
  return true;
}

// Room for the vertical scroll bar is counted even while none shows, so the columns still fit when
// it appears.
int Cuadricula::AnchoDeColumnas() const {
  // The header's length is the sum of the open columns.
  int ancho = 2 * frameWidth() + horizontalHeader()->length() +
              style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  if (!verticalHeader()->isHidden()) ancho += verticalHeader()->sizeHint().width();
  return ancho;
}

// Two switches that must agree: the model's flags permit editing and the triggers decide which
// gestures start it.
void Cuadricula::FijeEditable(bool editable) {
  modelo_.FijeEditable(editable);
  setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
}

void Cuadricula::FijeTituloColumna(int columna, const QString& arriba, const QString& abajo) {
  modelo_.FijeTitulo(columna, arriba + QLatin1Char('\n') + abajo);
}

void Cuadricula::FijeFormatoColumna(int columna, FormatoVisual formato) {
  modelo_.FijeFormato(columna, std::move(formato));
  // Amounts written the new way may be longer than before, so the column is measured again.
  EnsancheColumnas(columna, columna, 0, std::min(CantidadFilas(), cuadricula_cpp::kFilasMedidas) - 1);
}

FormatoVisual Cuadricula::FormatoColumna(int columna) const { return modelo_.Formato(columna); }

void Cuadricula::FijeAlineacionColumna(int columna, Qt::Alignment alineacion) {
  modelo_.FijeAlineacion(columna, alineacion);
}

bool Cuadricula::edit(const QModelIndex& indice, EditTrigger disparo, QEvent* evento) {
  // The view also calls this for gestures the grid does not edit on; the handler is asked only
  // about those that could open an editor.
  if (disparo != QAbstractItemView::NoEditTriggers && indice.isValid() &&
      (editTriggers() & disparo)) {
    bool impedir = false;
    emit AntesDeEditar(indice.row(), indice.column(), impedir);
    if (impedir) return false;
  }
  return QTableView::edit(indice, disparo, evento);
}

// The screen sees the key before the view does and may change its code or set it to 0 to swallow
// it. Row keys come first, and only outside an edit, where Delete belongs to the text.
void Cuadricula::keyPressEvent(QKeyEvent* evento) {
  // A key was pressed since, so a click swallowed for an earlier box is no longer awaited.
  clicTrasCaja_ = false;
  if (!EnEdicion() && TeclaDeLineas(*evento)) return;
  const int original = CodigoTecla(*evento);
  int codigo = original;
  // Code 0 stands for a key not offered to the screen; it goes to the view as it came. Without a
  // current cell there is nothing to report either.
  if (original != 0 && currentIndex().isValid())
    emit TeclaCelda(currentIndex().row(), currentIndex().column(), codigo);
  if (codigo == 0 && original != 0) {
    evento->accept();
    return;
  }
  teclaYaFiltrada_ = true;  // an editor this key opens gets it already filtered
  entradaDelUsuario_ = true;
  if (codigo == original) {
    QTableView::keyPressEvent(evento);
  } else {
    // A changed code needs a new event, since the view and the editor it opens read the event's
    // text. If "a" (97) was turned into 65, the editor starts with "A".
    QKeyEvent sustituta(QEvent::KeyPress, TeclaDeCodigo(codigo), Qt::NoModifier,
                        QString(QChar(codigo)));
    QTableView::keyPressEvent(&sustituta);
  }
  // Cleared here as well because a key that moves nothing leaves the user's mark unused, and the
  // program's next move would take it.
  teclaYaFiltrada_ = entradaDelUsuario_ = false;
}

// A click on the row already current chooses it again: the screen shows its record or detail
// as for a row the user moves to.
void Cuadricula::mousePressEvent(QMouseEvent* evento) {
  // The box took the click: the cursor stays where the screen put it.
  if (std::exchange(clicTrasCaja_, false)) return evento->accept();
  const QModelIndex pulsada = indexAt(evento->position().toPoint());
  // Read before the press is handled, as the press itself may change the current row.
  const bool filaActual = pulsada.isValid() && pulsada.row() == filaAnterior_;
  entradaDelUsuario_ = true;
  QTableView::mousePressEvent(evento);
  entradaDelUsuario_ = false;
  // Told only if the row was current before the press and still is after it; a press that changes
  // the row was already told by the move. Handlers get the same number twice, such as 3 and 3.
  if (filaActual && FilaActual() == pulsada.row() && filaAnterior_ == pulsada.row())
    AnuncieFila(pulsada.row(), pulsada.row(), true);
}

// The focus coming to a grid without a current row makes the first one current and painted:
// the user's choice, as a click on it, so the screen shows its record or detail.
void Cuadricula::focusInEvent(QFocusEvent* evento) {
  // Marks the move the view makes when it picks a first cell. It is cleared below because an empty
  // grid makes no move that would use it up.
  entradaDelUsuario_ = !currentIndex().isValid();
  QTableView::focusInEvent(evento);
  entradaDelUsuario_ = false;
}

// True means the key is spent, even when a handler refused the deletion. Insert and Delete work
// only where the grid was told to allow them.
bool Cuadricula::TeclaDeLineas(const QKeyEvent& evento) {
  if (evento.modifiers() != Qt::NoModifier) return false;
  if (lineasDelUsuario_ && evento.key() == Qt::Key_Insert) {
    FijeFilaActual(AgregueLinea());
    return true;
  }
  if ((lineasDelUsuario_ || borradoDelUsuario_) && evento.key() == Qt::Key_Delete) {
    BorreLinea(FilaActual());
    return true;
  }
  return false;
}

void Cuadricula::FiltreTeclaEditor(const QModelIndex& indice, int& codigo) {
  // A key that opens the editor from the grid is passed on to it; without this test TeclaCelda
  // would be raised twice for one press.
  if (teclaYaFiltrada_ || !indice.isValid()) return;
  // The handler may show a box, which takes the focus and makes the editor ask to close. The hold
  // delays that close until the handler is back, so the key filter does not return into a closed
  // editor.
  ++retenido_;
  emit TeclaCelda(indice.row(), indice.column(), codigo);
  --retenido_;
  CierrePendiente();
}

// Kept as the cell's persistent index if the map holds one; an invalid entry is how Soltado knows
// that the row went away.
void Cuadricula::RegistreEditor(QWidget* editor, const QModelIndex& celda) { abiertos_[editor] = celda; }

// An editor whose row the screen emptied or removed while it was open: the view released it.
bool Cuadricula::Soltado(QWidget* editor) const {
  const auto abierto = abiertos_.find(editor);
  return abierto != abiertos_.end() && !abierto->second.isValid();
}

void Cuadricula::editorDestroyed(QObject* editor) {
  // The widget is already being destroyed, so its address serves only as a key. Removing it keeps
  // a later editor at the same address from being taken for this one.
  abiertos_.erase(static_cast<QWidget*>(editor));
  QTableView::editorDestroyed(editor);
}

// A close asked for by a box's event loop while the editor was held, done once nothing holds it
// (a commit's caller closes it itself); the screen's handler chose where the cursor is.
void Cuadricula::CierrePendiente() {
  if (retenido_ > 0 || !cierrePendiente_) return;
  // Cleared before closing, so that the close cannot be carried out twice.
  QWidget* editor = std::exchange(cierrePendiente_, nullptr);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Cuadricula::Limpie() {
  modelo_.Limpie();
  // Set without a signal. A refilled grid that returns to row 0 then tells -1 to 0, although the
  // row number is the one it had before.
  filaAnterior_ = -1;
  anchosDeApertura_ = false;
}

void Cuadricula::LimpiePagina() {
  Limpie();
  // Must follow Limpie, which clears this flag.
  anchosDeApertura_ = true;
}

// Values beyond the last column are dropped and missing ones become empty, as the model fits the
// row to its columns.
void Cuadricula::AgregueFila(const QStringList& valores, int posicion) {
  ModeloCuadricula::Fila fila;
  fila.reserve(valores.size());
  for (const QString& v : valores) fila.push_back(v.toStdString());
  modelo_.AgregueFila(std::move(fila), posicion);
}

void Cuadricula::ElimineFila(int fila) {
  if (fila < 0 || fila >= CantidadFilas()) return;
  modelo_.ElimineFila(fila);
  // Told after the removal: the number given now belongs to the row that followed, if there is
  // one.
  emit FilaEliminada(fila);
}

// Adds an empty row and then tells its real position, with an out-of-range one already turned into
// the end, so a handler can fill it.
int Cuadricula::AgregueLinea(int posicion) {
  if (posicion < 0 || posicion > CantidadFilas()) posicion = CantidadFilas();
  modelo_.AgregueFila(ModeloCuadricula::Fila(), posicion);
  emit LineaAgregada(posicion);
  return posicion;
}

bool Cuadricula::BorreLinea(int fila) {
  if (fila < 0 || fila >= CantidadFilas()) return false;
  bool rechazar = false;
  emit AntesDeBorrarLinea(fila, rechazar);
  if (rechazar) return false;
  // ElimineFila checks the range again, which matters if the handler removed rows itself.
  ElimineFila(fila);
  return true;
}

QString Cuadricula::Texto(int fila, int columna) const { return modelo_.Texto(fila, columna); }

void Cuadricula::FijeColorCelda(int fila, int columna, const QColor& fondo, const QColor& letra) {
  modelo_.FijeColor(fila, columna, fondo, letra);
}

void Cuadricula::FijeColorFila(int fila, const QColor& fondo, const QColor& letra) {
  for (int c = 0; c < CantidadColumnas(); ++c) modelo_.FijeColor(fila, c, fondo, letra);
}

void Cuadricula::Ordene(int columna, bool ascendente) { modelo_.Ordene({{columna, ascendente}}); }

void Cuadricula::MuestreCelda(int fila, int columna) {
  // The program's row moves keep the sideways position; clearing the mark lets this scroll bring
  // the column into view too.
  filaDelPrograma_ = false;
  const QModelIndex i = modelo_.index(fila, columna);
  if (i.isValid()) scrollTo(i, QAbstractItemView::EnsureVisible);
}

int Cuadricula::FilaActual() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.row() : -1;
}

int Cuadricula::ColumnaActual() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.column() : -1;
}

void Cuadricula::FijeFilaActual(int fila, int columna) {
  // A handler chose a cell while an editor was held; the commit and the close then leave the
  // cursor there.
  if (retenido_ > 0) celdaElegida_ = true;
  // A negative row, or a grid without rows, leaves no current cell, which is told as row -1.
  if (fila < 0 || CantidadFilas() == 0) {
    MuevaSinSalida(QModelIndex());
    return;
  }
  // Without a column the current one stays, or the first if there is none. Of 5 columns, asking
  // for 9 gives 4, just as row 50 of 10 becomes row 9.
  const int c = std::min(columna >= 0 ? columna : std::max(0, ColumnaActual()), CantidadColumnas() - 1);
  // Shown now or when the grid is, the row comes into view; the columns stay where the user sees
  // them, the first ones after a fill.
  filaDelPrograma_ = true;
  MuevaSinSalida(modelo_.index(std::min(fila, CantidadFilas() - 1), c));
  // A visible grid has scrolled by now. A hidden one keeps the mark until showEvent, so the scroll
  // made on showing still respects the columns.
  if (isVisible()) filaDelPrograma_ = false;
}

void Cuadricula::scrollTo(const QModelIndex& indice, ScrollHint pista) {
  const int lado = horizontalScrollBar()->value();
  QTableView::scrollTo(indice, pista);
  // The view scrolls both ways, so the sideways position is put back for a program's move. The
  // mark serves one scroll.
  if (std::exchange(filaDelPrograma_, false)) horizontalScrollBar()->setValue(lado);
}

void Cuadricula::showEvent(QShowEvent* evento) {
  QTableView::showEvent(evento);
  filaDelPrograma_ = false;
}

void Cuadricula::ActiveCelda(int fila, int columna) {
  FijeFilaActual(fila, columna);
  MuestreCelda(FilaActual(), ColumnaActual());  // the cell the user types in comes into view
  // The qualified name reaches the one-argument edit that this class's override hides. It comes
  // back to that override, so AntesDeEditar is still asked.
  if (currentIndex().isValid() && isVisible()) QTableView::edit(currentIndex());
}

// During an edit this is the text not yet written; a cell open as a drop-down answers empty.
QString Cuadricula::TextoEnEdicion() const {
  if (!EnEdicion()) return Texto(FilaActual(), ColumnaActual());
  return editor_ ? editor_->text() : QString();
}

void Cuadricula::TermineEdicion() {
  if (!EnEdicion() || !editor_) return;
  // Kept in a local because a handler of the commit may close the editor and clear editor_. The
  // close below ignores an editor that is no longer registered.
  QLineEdit* editor = editor_;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Cuadricula::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista) {
  // A close asked for twice, as by a loss of focus after Enter, does its work once.
  if (!abiertos_.count(editor)) return;
  // The focus going to a box asks for this close while a handler still runs for the editor. It is
  // remembered and not carried out, so that the code up the call chain finds the editor alive.
  if (retenido_ > 0 && CajasAbiertas() > 0) {
    cierrePendiente_ = editor;
    return;
  }
  // Read before the entry is erased, because the answer comes from that entry.
  const bool soltado = Soltado(editor);
  abiertos_.erase(editor);
  if (cierrePendiente_ == editor) cierrePendiente_ = nullptr;
  if (editor == editor_) editor_ = nullptr;
  // The user's Tab or Enter does not move on from the cell the screen chose.
  if (std::exchange(celdaElegida_, false)) pista = QAbstractItemDelegate::NoHint;
  // A released editor is closed already: only the user's move is left to make.
  QTableView::closeEditor(soltado ? nullptr : editor, pista);
}

// The caller closes the editor once its value is written; the closes the handlers' boxes cause
// meanwhile wait for it.
void Cuadricula::commitData(QWidget* editor) {
  // A box shown by a handler takes the focus and would start a second commit of the same editor,
  // asking again; confirmando_ stops that. A released editor has no cell left to write to.
  if (!abiertos_.count(editor) || confirmando_ || Soltado(editor)) return;
  // A click on another cell gives the grid the focus first, and that writes the value: a box
  // then means the click's own move comes after the screen chose the cell.
  const bool porClic = QApplication::focusWidget() == this;
  const int cajas = CajasMostradas();
  // A plain copy on purpose: refilling the rows makes the persistent index invalid, but this one
  // still holds the row and column numbers used below.
  const QModelIndex celda = abiertos_[editor];
  confirmando_ = true;
  celdaElegida_ = false;
  ++retenido_;
  QTableView::commitData(editor);
  --retenido_;
  confirmando_ = false;
  // Rows filled again to show the value keep the written cell current, unless the screen chose one.
  if (Soltado(editor) && !celdaElegida_ && !currentIndex().isValid())
    MuevaSinSalida(modelo_.index(celda.row(), celda.column()));
  // The count of boxes shown tells whether one appeared during the commit, even if it is closed by
  // now. mousePressEvent then swallows the press that started all this.
  clicTrasCaja_ = porClic && CajasMostradas() != cajas;
}

void Cuadricula::SeleccioneFilas(int desde, int hasta) {
  MarqueFilas(desde, hasta, QItemSelectionModel::Select);
}

void Cuadricula::DeseleccioneFilas(int desde, int hasta) {
  MarqueFilas(desde, hasta, QItemSelectionModel::Deselect);
}

// Trims the range to the rows there are: of 10 rows, 8 to 20 marks 8 and 9, and -5 to 3 marks 0 to
// 3. A range that ends before it starts does nothing. The current cell does not move.
void Cuadricula::MarqueFilas(int desde, int hasta, QItemSelectionModel::SelectionFlag accion) {
  const int n = CantidadFilas();
  desde = std::max(0, desde);
  hasta = std::min(n - 1, hasta);
  if (n == 0 || desde > hasta || CantidadColumnas() == 0) return;
  const QItemSelection rango(modelo_.index(desde, 0), modelo_.index(hasta, CantidadColumnas() - 1));
  selectionModel()->select(rango, accion | QItemSelectionModel::Rows);
}

void Cuadricula::DeseleccioneTodo() { selectionModel()->clearSelection(); }

int Cuadricula::CantidadSeleccionadas() const {
  return static_cast<int>(selectionModel()->selectedRows().size());
}

std::vector<int> Cuadricula::FilasSeleccionadas() const {
  std::vector<int> filas;
  for (const QModelIndex& i : selectionModel()->selectedRows()) filas.push_back(i.row());
  // The selection comes in no promised order, and SiguienteSeleccionada relies on the rows rising.
  std::sort(filas.begin(), filas.end());
  return filas;
}

// Walks the selection from -1: with rows 2, 5 and 7 selected it gives 2, then 5, then 7, then -1.
// It reads the selection anew at each call, so changes made between calls count.
int Cuadricula::SiguienteSeleccionada(int despuesDe) const {
  for (int f : FilasSeleccionadas())
    if (f > despuesDe) return f;
  return -1;
}

void Cuadricula::FijeColoresSeleccion(const QColor& fondo, const QColor& letra) {
  QPalette p = palette();
  // The inactive group is set too, so the selected rows keep their colours while the focus is in
  // another window.
  for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(grupo, QPalette::Highlight, fondo);
    p.setColor(grupo, QPalette::HighlightedText, letra);
  }
  setPalette(p);
}

}  // namespace plataforma
