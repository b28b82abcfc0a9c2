#include "platform/ui/Cuadricula.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <algorithm>
#include <numeric>

namespace plataforma {

// ---- model ---------------------------------------------------------------------------------

int ModeloCuadricula::rowCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloCuadricula::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : columnas_;
}

QVariant ModeloCuadricula::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid()) return {};
  const int f = indice.row(), c = indice.column();
  const bool marca = columnasMarca_.count(c) > 0;
  switch (rol) {
    case Qt::DisplayRole:
      return marca ? QVariant() : QVariant(filas_[f][c]);
    case Qt::EditRole:
      return filas_[f][c];
    case Qt::CheckStateRole:
      if (!marca) return {};
      return filas_[f][c].trimmed() == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
      if (f >= static_cast<int>(colores_.size()) || colores_[f].empty()) return {};
      const Colores& k = colores_[f][c];
      const QColor& color = rol == Qt::BackgroundRole ? k.fondo : k.letra;
      return color.isValid() ? QVariant(color) : QVariant();
    }
    default:
      return {};
  }
}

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
  emit CeldaPorAceptar(indice.row(), indice.column(), texto, rechazar);
  if (rechazar) return false;
  FijeTexto(indice.row(), indice.column(), texto);
  emit CeldaCambio(indice.row(), indice.column());
  return true;
}

Qt::ItemFlags ModeloCuadricula::flags(const QModelIndex& indice) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!editable_) return f;
  if (columnasMarca_.count(indice.column())) return f | Qt::ItemIsUserCheckable;
  return f | Qt::ItemIsEditable;
}

QVariant ModeloCuadricula::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (rol != Qt::DisplayRole) return {};
  if (orientacion == Qt::Vertical) return seccion + 1;
  return seccion < static_cast<int>(titulos_.size()) ? titulos_[seccion] : QString();
}

void ModeloCuadricula::sort(int columna, Qt::SortOrder orden) {
  if (columna < 0 || columna >= columnas_) return;
  std::vector<int> orden_(filas_.size());
  std::iota(orden_.begin(), orden_.end(), 0);
  std::stable_sort(orden_.begin(), orden_.end(), [&](int a, int b) {
    const int r = QString::compare(filas_[a][columna], filas_[b][columna]);
    return orden == Qt::AscendingOrder ? r < 0 : r > 0;
  });
  emit layoutAboutToBeChanged();
  std::vector<Fila> filas;
  std::vector<std::uint64_t> ids;
  filas.reserve(filas_.size());
  ids.reserve(filas_.size());
  for (int i : orden_) {
    filas.push_back(std::move(filas_[i]));
    ids.push_back(identidades_[i]);
  }
  filas_ = std::move(filas);
  identidades_ = std::move(ids);
  colores_.clear();
  emit layoutChanged();
}

void ModeloCuadricula::FijeColumnas(int cantidad) {
  beginResetModel();
  columnas_ = std::max(0, cantidad);
  for (Fila& f : filas_) Ajuste(f);
  colores_.clear();
  endResetModel();
}

void ModeloCuadricula::FijeTitulo(int columna, const QString& titulo) {
  if (columna < 0) return;
  if (columna >= static_cast<int>(titulos_.size())) titulos_.resize(columna + 1);
  titulos_[columna] = titulo;
  emit headerDataChanged(Qt::Horizontal, columna, columna);
}

void ModeloCuadricula::Limpie() {
  beginResetModel();
  filas_.clear();
  identidades_.clear();
  colores_.clear();
  endResetModel();
}

void ModeloCuadricula::Ajuste(Fila& fila) const {
  fila.resize(columnas_);
  fila.shrink_to_fit();
}

void ModeloCuadricula::AgregueFila(Fila fila, int posicion) {
  const int n = static_cast<int>(filas_.size());
  if (posicion < 0 || posicion > n) posicion = n;
  Ajuste(fila);
  beginInsertRows(QModelIndex(), posicion, posicion);
  filas_.insert(filas_.begin() + posicion, std::move(fila));
  identidades_.insert(identidades_.begin() + posicion, siguienteIdentidad_++);
  if (posicion < static_cast<int>(colores_.size()))
    colores_.insert(colores_.begin() + posicion, std::vector<Colores>());
  endInsertRows();
}

void ModeloCuadricula::AgregueFilas(std::vector<Fila> filas) {
  if (filas.empty()) return;
  const int n = static_cast<int>(filas_.size());
  beginInsertRows(QModelIndex(), n, n + static_cast<int>(filas.size()) - 1);
  filas_.reserve(filas_.size() + filas.size());
  identidades_.reserve(filas_.size() + filas.size());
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
  identidades_.erase(identidades_.begin() + fila);
  if (fila < static_cast<int>(colores_.size())) colores_.erase(colores_.begin() + fila);
  endRemoveRows();
}

const QString& ModeloCuadricula::Texto(int fila, int columna) const {
  static const QString kVacio;
  if (fila < 0 || fila >= static_cast<int>(filas_.size()) || columna < 0 || columna >= columnas_)
    return kVacio;
  return filas_[fila][columna];
}

void ModeloCuadricula::FijeTexto(int fila, int columna, const QString& texto) {
  if (fila < 0 || fila >= static_cast<int>(filas_.size()) || columna < 0 || columna >= columnas_)
    return;
  filas_[fila][columna] = texto;
  const QModelIndex i = index(fila, columna);
  emit dataChanged(i, i);
}

std::uint64_t ModeloCuadricula::Identidad(int fila) const {
  return fila >= 0 && fila < static_cast<int>(identidades_.size()) ? identidades_[fila] : 0;
}

int ModeloCuadricula::FilaDeIdentidad(std::uint64_t identidad) const {
  const auto i = std::find(identidades_.begin(), identidades_.end(), identidad);
  return i == identidades_.end() ? -1 : static_cast<int>(i - identidades_.begin());
}

void ModeloCuadricula::FijeColor(int fila, int columna, const QColor& fondo, const QColor& letra) {
  if (fila < 0 || fila >= static_cast<int>(filas_.size()) || columna < 0 || columna >= columnas_)
    return;
  if (static_cast<int>(colores_.size()) <= fila) colores_.resize(fila + 1);
  if (colores_[fila].empty()) colores_[fila].resize(columnas_);
  colores_[fila][columna] = {fondo, letra};
  const QModelIndex i = index(fila, columna);
  emit dataChanged(i, i);
}

void ModeloCuadricula::FijeColumnaMarca(int columna, bool esMarca) {
  if (esMarca)
    columnasMarca_.insert(columna);
  else
    columnasMarca_.erase(columna);
}

// ---- view ----------------------------------------------------------------------------------

Cuadricula::Cuadricula(QWidget* padre) : QTableView(padre) {
  setModel(&modelo_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  connect(&modelo_, &ModeloCuadricula::CeldaPorAceptar, this, &Cuadricula::CeldaPorAceptar);
  connect(&modelo_, &ModeloCuadricula::CeldaCambio, this, &Cuadricula::CeldaCambio);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& actual, const QModelIndex&) {
            const int nueva = actual.isValid() ? actual.row() : -1;
            if (nueva == filaAnterior_) return;
            const int anterior = filaAnterior_;
            filaAnterior_ = nueva;
            emit CambioDeFila(anterior, nueva);
          });
  connect(this, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { emit DobleClic(i.row()); });
}

void Cuadricula::FijeEditable(bool editable) {
  modelo_.FijeEditable(editable);
  setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
}

bool Cuadricula::edit(const QModelIndex& indice, EditTrigger disparo, QEvent* evento) {
  if (disparo != QAbstractItemView::NoEditTriggers && indice.isValid() &&
      (editTriggers() & disparo)) {
    bool impedir = false;
    emit AntesDeEditar(indice.row(), indice.column(), impedir);
    if (impedir) return false;
  }
  return QTableView::edit(indice, disparo, evento);
}

void Cuadricula::Limpie() {
  modelo_.Limpie();
  filaAnterior_ = -1;
}

void Cuadricula::AgregueFila(const QStringList& valores, int posicion) {
  modelo_.AgregueFila(ModeloCuadricula::Fila(valores.begin(), valores.end()), posicion);
}

void Cuadricula::ElimineFila(int fila) {
  if (fila < 0 || fila >= CantidadFilas()) return;
  modelo_.ElimineFila(fila);
  emit FilaEliminada(fila);
}

QString Cuadricula::Texto(int fila, int columna) const { return modelo_.Texto(fila, columna); }

void Cuadricula::FijeColorCelda(int fila, int columna, const QColor& fondo, const QColor& letra) {
  modelo_.FijeColor(fila, columna, fondo, letra);
}

void Cuadricula::FijeColorFila(int fila, const QColor& fondo, const QColor& letra) {
  for (int c = 0; c < CantidadColumnas(); ++c) modelo_.FijeColor(fila, c, fondo, letra);
}

void Cuadricula::Ordene(int columna, bool ascendente) {
  modelo_.sort(columna, ascendente ? Qt::AscendingOrder : Qt::DescendingOrder);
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
  if (fila < 0 || fila >= CantidadFilas()) {
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    return;
  }
  const int c = columna >= 0 ? columna : std::max(0, ColumnaActual());
  selectionModel()->setCurrentIndex(modelo_.index(fila, c), QItemSelectionModel::NoUpdate);
}

QString Cuadricula::TextoEnEdicion() const {
  if (state() != QAbstractItemView::EditingState) return Texto(FilaActual(), ColumnaActual());
  const auto* editor = viewport()->findChild<QLineEdit*>();
  return editor ? editor->text() : QString();
}

void Cuadricula::TermineEdicion() {
  if (state() != QAbstractItemView::EditingState) return;
  if (auto* editor = viewport()->findChild<QLineEdit*>()) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void Cuadricula::SeleccioneFilas(int desde, int hasta) {
  const int n = CantidadFilas();
  desde = std::max(0, desde);
  hasta = std::min(n - 1, hasta);
  if (n == 0 || desde > hasta || CantidadColumnas() == 0) return;
  const QItemSelection rango(modelo_.index(desde, 0), modelo_.index(hasta, CantidadColumnas() - 1));
  selectionModel()->select(rango, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void Cuadricula::DeseleccioneTodo() { selectionModel()->clearSelection(); }

int Cuadricula::CantidadSeleccionadas() const {
  return static_cast<int>(selectionModel()->selectedRows().size());
}

std::vector<int> Cuadricula::FilasSeleccionadas() const {
  std::vector<int> filas;
  for (const QModelIndex& i : selectionModel()->selectedRows()) filas.push_back(i.row());
  std::sort(filas.begin(), filas.end());
  return filas;
}

void Cuadricula::FijeColoresSeleccion(const QColor& fondo, const QColor& letra) {
  QPalette p = palette();
  for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(grupo, QPalette::Highlight, fondo);
    p.setColor(grupo, QPalette::HighlightedText, letra);
  }
  setPalette(p);
}

}  // namespace plataforma
