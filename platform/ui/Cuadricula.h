// The data-table grid of maintenance screens, pick lists and dialogs: rows of text cells over
// a table view. Rows live in a plain vector of texts (no item object per cell) so that a search
// of a hundred thousand rows stays fast and small. Rows are numbered from 0; each row also
// carries an identity that survives the removal of the rows before it.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QTableView>
#include <cstdint>
#include <set>
#include <vector>

namespace plataforma {

class ModeloCuadricula : public QAbstractTableModel {
  Q_OBJECT
 public:
  using Fila = std::vector<QString>;

  int rowCount(const QModelIndex& padre = QModelIndex()) const override;
  int columnCount(const QModelIndex& padre = QModelIndex()) const override;
  QVariant data(const QModelIndex& indice, int rol) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int rol) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;
  void sort(int columna, Qt::SortOrder orden) override;

  void FijeColumnas(int cantidad);
  void FijeTitulo(int columna, const QString& titulo);
  void Limpie();
  // Inserts at `posicion` (-1 or beyond the end: at the end). Extra cells are dropped and
  // missing ones left empty, so a row always has the grid's columns.
  void AgregueFila(Fila fila, int posicion = -1);
  void AgregueFilas(std::vector<Fila> filas);
  void ElimineFila(int fila);
  const QString& Texto(int fila, int columna) const;
  void FijeTexto(int fila, int columna, const QString& texto);
  std::uint64_t Identidad(int fila) const;
  int FilaDeIdentidad(std::uint64_t identidad) const;  // -1 when the row is gone
  void FijeColor(int fila, int columna, const QColor& fondo, const QColor& letra);
  void FijeColumnaMarca(int columna, bool esMarca);
  void FijeEditable(bool editable) { editable_ = editable; }

 signals:
  // A typed value waits for acceptance; the handler may refuse it.
  void CeldaPorAceptar(int fila, int columna, const QString& texto, bool& rechazar);
  void CeldaCambio(int fila, int columna);

 private:
  void Ajuste(Fila& fila) const;
  struct Colores { QColor fondo, letra; };
  int columnas_ = 0;
  std::vector<Fila> filas_;
  std::vector<std::uint64_t> identidades_;
  std::uint64_t siguienteIdentidad_ = 1;
  std::vector<QString> titulos_;
  std::set<int> columnasMarca_;
  std::vector<std::vector<Colores>> colores_;  // only rows that were given a colour
  bool editable_ = false;
};

class Cuadricula : public QTableView {
  Q_OBJECT
 public:
  explicit Cuadricula(QWidget* padre = nullptr);

  ModeloCuadricula& Modelo() { return modelo_; }
  const ModeloCuadricula& Modelo() const { return modelo_; }

  // Columns and headings.
  void FijeColumnas(int cantidad) { modelo_.FijeColumnas(cantidad); }
  int CantidadColumnas() const { return modelo_.columnCount(); }
  void FijeTituloColumna(int columna, const QString& titulo) { modelo_.FijeTitulo(columna, titulo); }
  void FijeAnchoColumna(int columna, int ancho) { setColumnWidth(columna, ancho); }
  void FijeColumnaMarca(int columna, bool esMarca) { modelo_.FijeColumnaMarca(columna, esMarca); }
  void FijeEditable(bool editable);

  // Rows and cells.
  void Limpie();
  void AgregueFila(const QStringList& valores, int posicion = -1);
  void AgregueFilas(std::vector<ModeloCuadricula::Fila> filas) { modelo_.AgregueFilas(std::move(filas)); }
  void ElimineFila(int fila);
  int CantidadFilas() const { return modelo_.rowCount(); }
  QString Texto(int fila, int columna) const;
  void FijeTexto(int fila, int columna, const QString& texto) { modelo_.FijeTexto(fila, columna, texto); }
  std::uint64_t IdentidadFila(int fila) const { return modelo_.Identidad(fila); }
  int FilaDeIdentidad(std::uint64_t identidad) const { return modelo_.FilaDeIdentidad(identidad); }
  void FijeColorCelda(int fila, int columna, const QColor& fondo, const QColor& letra);
  void FijeColorFila(int fila, const QColor& fondo, const QColor& letra);
  void Ordene(int columna, bool ascendente);

  // Current row and cell; -1 when none.
  int FilaActual() const;
  int ColumnaActual() const;
  void FijeFilaActual(int fila, int columna = -1);
  QString TextoEnEdicion() const;
  void TermineEdicion();

  // Multi-select.
  void SeleccioneFilas(int desde, int hasta);
  void DeseleccioneTodo();
  int CantidadSeleccionadas() const;
  std::vector<int> FilasSeleccionadas() const;  // ascending
  void FijeColoresSeleccion(const QColor& fondo, const QColor& letra);

 signals:
  void AntesDeEditar(int fila, int columna, bool& impedir);
  void CeldaPorAceptar(int fila, int columna, const QString& texto, bool& rechazar);
  void CeldaCambio(int fila, int columna);
  void FilaEliminada(int fila);
  void DobleClic(int fila);
  void CambioDeFila(int filaAnterior, int filaNueva);

 protected:
  bool edit(const QModelIndex& indice, EditTrigger disparo, QEvent* evento) override;

 private:
  ModeloCuadricula modelo_;
  int filaAnterior_ = -1;
};

}  // namespace plataforma
