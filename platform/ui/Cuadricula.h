// The data-table grid of maintenance screens, pick lists and dialogs: rows of text cells over
// a table view. Rows live in a plain vector of UTF-8 texts as the server sent them (no item
// object per cell, no conversion until a cell is drawn) so that a search of a hundred thousand
// rows stays fast and small. Rows are numbered from 0; each row also carries an identity that
// survives the removal of the rows before it. A column's display format and alignment apply
// only when a cell is drawn: readers always get the stored text.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QItemSelectionModel>
#include <QStringList>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/FormatoVisual.h"

namespace plataforma {

// One key of a sort.
struct CriterioOrden {
  int columna = 0;
  bool ascendente = true;
};

// Where a click landed.
enum ZonaCuadricula { kZonaCelda = 0, kZonaTitulo = 1 };

class ModeloCuadricula : public QAbstractTableModel {
  Q_OBJECT
 public:
  using Fila = std::vector<std::string>;

  int rowCount(const QModelIndex& padre = QModelIndex()) const override;
  int columnCount(const QModelIndex& padre = QModelIndex()) const override;
  QVariant data(const QModelIndex& indice, int rol) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int rol) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;
  void sort(int columna, Qt::SortOrder orden) override;

  void FijeColumnas(int cantidad);
  void FijeTitulo(int columna, const QString& titulo);
  void FijeLetraTitulo(int columna, const QFont& letra);
  void FijeFormato(int columna, FormatoVisual formato);
  FormatoVisual Formato(int columna) const;
  void FijeAlineacion(int columna, Qt::Alignment alineacion);
  // Stable; ties of the first key go to the next one. Texts compare by their format's sort key.
  void Ordene(const std::vector<CriterioOrden>& criterios);
  void Limpie();
  // Inserts at `posicion` (-1 or beyond the end: at the end). Extra cells are dropped and
  // missing ones left empty, so a row always has the grid's columns.
  void AgregueFila(Fila fila, int posicion = -1);
  void AgregueFilas(std::vector<Fila> filas);
  void ElimineFila(int fila);
  QString Texto(int fila, int columna) const;  // as stored; empty out of range
  void FijeTexto(int fila, int columna, const QString& texto);
  std::uint64_t Identidad(int fila) const;
  int FilaDeIdentidad(std::uint64_t identidad) const;  // -1 when the row is gone
  void FijeColor(int fila, int columna, const QColor& fondo, const QColor& letra);
  void FijeColumnaMarca(int columna, bool esMarca);
  void FijeEditable(bool editable) { editable_ = editable; }
  // A column whose cells are chosen from a list: its editor is a drop-down of these texts.
  void FijeListaColumna(int columna, const QStringList& opciones);
  QStringList ListaColumna(int columna) const;
  // A picture shown in a cell (kept with the row's identity, so it follows the row); an empty
  // picture removes it.
  void FijeImagen(int fila, int columna, const QIcon& imagen);
  bool TieneImagen(int fila, int columna) const;

 signals:
  // A check box is about to toggle; the handler may protect the cell.
  void AntesDeMarcar(int fila, int columna, bool& impedir);
  // A typed value waits for acceptance; the handler may refuse it.
  void CeldaPorAceptar(int fila, int columna, const QString& texto, bool& rechazar);
  void CeldaCambio(int fila, int columna);

 private:
  void Ajuste(Fila& fila) const;
  bool EnRango(int fila, int columna) const;
  struct Colores { QColor fondo, letra; };
  // What the form set for a column; kept when the rows or the column count change.
  struct Columna {
    QString titulo;
    std::optional<QFont> letraTitulo;
    FormatoVisual formato;
    std::optional<Qt::Alignment> alineacion;  // unset: numbers right, the rest left
  };
  const Columna* InfoColumna(int columna) const;
  static Qt::Alignment Alineacion(const Columna* info);
  Columna& ColumnaParaFijar(int columna);
  int columnas_ = 0;
  std::vector<Fila> filas_;
  std::vector<std::uint64_t> identidades_;
  std::uint64_t siguienteIdentidad_ = 1;
  std::vector<Columna> infoColumnas_;
  std::set<int> columnasMarca_;
  std::map<int, QStringList> listas_;
  std::map<std::pair<std::uint64_t, int>, QIcon> imagenes_;  // (row identity, column)
  std::vector<std::vector<Colores>> colores_;  // only rows that were given a colour
  bool editable_ = false;
};

class Cuadricula : public QTableView {
  Q_OBJECT
 public:
  explicit Cuadricula(QWidget* padre = nullptr);
  ~Cuadricula() override;

  ModeloCuadricula& Modelo() { return modelo_; }
  const ModeloCuadricula& Modelo() const { return modelo_; }

  // Columns and headings.
  void FijeColumnas(int cantidad) { modelo_.FijeColumnas(cantidad); }
  int CantidadColumnas() const { return modelo_.columnCount(); }
  void FijeTituloColumna(int columna, const QString& titulo) { modelo_.FijeTitulo(columna, titulo); }
  // A heading of two lines, one over the other.
  void FijeTituloColumna(int columna, const QString& arriba, const QString& abajo);
  void FijeLetraTitulo(int columna, const QFont& letra) { modelo_.FijeLetraTitulo(columna, letra); }
  // A column opens as wide as its heading and its first rows need (never narrower than given,
  // nor narrower than they need when given after them); a width of 0 given here keeps the
  // column closed.
  void FijeAnchoColumna(int columna, int ancho);
  void FijeColumnaOculta(int columna, bool oculta) { setColumnHidden(columna, oculta); }
  // The width that shows every visible column at its width, headers, frame and scroll bar
  // included; a dialog whose work is typing into the columns takes it as its grid's minimum.
  int AnchoDeColumnas() const;
  void MuestreTodasLasColumnas() { setMinimumWidth(AnchoDeColumnas()); }
  // An amount column (a numeric format) opens wide enough for its largest amount.
  void FijeFormatoColumna(int columna, FormatoVisual formato);
  FormatoVisual FormatoColumna(int columna) const;
  void FijeAlineacionColumna(int columna, Qt::Alignment alineacion);
  void FijeColumnaMarca(int columna, bool esMarca) { modelo_.FijeColumnaMarca(columna, esMarca); }
  // A drop-down cell: the column's texts are chosen from `opciones` (the cell editor is a list).
  void FijeListaColumna(int columna, const QStringList& opciones) { modelo_.FijeListaColumna(columna, opciones); }
  // A picture cell: a click on it comes through ClicEn; EsCeldaImagen tells it from a text cell.
  void FijeImagenCelda(int fila, int columna, const QIcon& imagen) { modelo_.FijeImagen(fila, columna, imagen); }
  bool EsCeldaImagen(int fila, int columna) const { return modelo_.TieneImagen(fila, columna); }
  void FijeEditable(bool editable);
  // Insert adds a line at the end and Delete removes the current one, through the same events
  // as AgregueLinea and BorreLinea.
  void FijeLineasDelUsuario(bool permitidas) { lineasDelUsuario_ = permitidas; }
  // Delete removes the current line as above, Insert adds none: a grid whose lines only the
  // screen adds, each standing for something the screen keeps.
  void FijeBorradoDelUsuario(bool permitido) { borradoDelUsuario_ = permitido; }

  // Rows and cells.
  void Limpie();
  // Empties the rows for the next page of the same opening: the columns keep the widths the
  // opening's first rows gave them, and the page's rows widen none (until the next Limpie).
  void LimpiePagina();
  void AgregueFila(const QStringList& valores, int posicion = -1);
  void AgregueFilas(std::vector<ModeloCuadricula::Fila> filas) { modelo_.AgregueFilas(std::move(filas)); }
  void ElimineFila(int fila);
  // A new empty line as the user adds it: LineaAgregada follows. Answers its row.
  int AgregueLinea(int posicion = -1);
  // Removes a line as the user does: AntesDeBorrarLinea may refuse it. Answers whether it went.
  bool BorreLinea(int fila);
  int CantidadFilas() const { return modelo_.rowCount(); }
  QString Texto(int fila, int columna) const;
  void FijeTexto(int fila, int columna, const QString& texto) { modelo_.FijeTexto(fila, columna, texto); }
  std::uint64_t IdentidadFila(int fila) const { return modelo_.Identidad(fila); }
  int FilaDeIdentidad(std::uint64_t identidad) const { return modelo_.FilaDeIdentidad(identidad); }
  void FijeColorCelda(int fila, int columna, const QColor& fondo, const QColor& letra);
  void FijeColorFila(int fila, const QColor& fondo, const QColor& letra);
  void Ordene(int columna, bool ascendente);
  void Ordene(const std::vector<CriterioOrden>& criterios) { modelo_.Ordene(criterios); }
  void MuestreCelda(int fila, int columna);  // scrolls until the cell is in view

  // Current row and cell; -1 when none. A row past the last is the last one. The program's move
  // brings the row into view and never scrolls sideways: that is the user's.
  int FilaActual() const;
  int ColumnaActual() const;
  void FijeFilaActual(int fila, int columna = -1);
  // Makes the cell current and opens its editor, as the user typing into it.
  void ActiveCelda(int fila, int columna);
  // While CambioDeFila runs: whether the user moved (a click, a key or a cell left; not the
  // program).
  bool MovidaDelUsuario() const { return movidaDelUsuario_; }
  bool EnEdicion() const { return state() == QAbstractItemView::EditingState; }
  QString TextoEnEdicion() const;
  void TermineEdicion();

  // Multi-select.
  void SeleccioneFilas(int desde, int hasta);
  void DeseleccioneFilas(int desde, int hasta);
  void DeseleccioneTodo();
  int CantidadSeleccionadas() const;
  std::vector<int> FilasSeleccionadas() const;  // ascending
  int SiguienteSeleccionada(int despuesDe) const;  // -1 for the first; -1 when none follows
  void FijeColoresSeleccion(const QColor& fondo, const QColor& letra);

 signals:
  // Before a cell is edited or its check box toggles: the protect query.
  void AntesDeEditar(int fila, int columna, bool& impedir);
  void CeldaPorAceptar(int fila, int columna, const QString& texto, bool& rechazar);
  void CeldaCambio(int fila, int columna);
  void FilaEliminada(int fila);
  void LineaAgregada(int fila);
  void AntesDeBorrarLinea(int fila, bool& rechazar);
  void DobleClic(int fila);
  // A click or double click on a cell (row and column) or on a heading (row -1).
  void ClicEn(plataforma::ZonaCuadricula zona, int fila, int columna);
  void DobleClicEn(plataforma::ZonaCuadricula zona, int fila, int columna);
  // A click on the row already current sends it too, from that row to itself, as the user's.
  void CambioDeFila(int filaAnterior, int filaNueva);
  // The same change without its rows, right after it.
  void FilaCambiada();
  // The user leaves the current cell for another: sent while the cell left is still the current
  // one, so a handler reads its row and column and may choose the next cell itself; when it
  // chooses none, the user's move goes on. Moves made by the program send nothing.
  void SalidaCelda(int fila);
  void SalidaCeldaActual();
  // Each typed key of the current cell, its editor open or not, as a character code: set to 0
  // it is dropped, set to another code that one is typed instead.
  void TeclaCelda(int fila, int columna, int& codigoTecla);
  // The focus came to the grid from outside it (not back from a cell's editor).
  void Enfocada();

 protected:
  // As wide as the open columns and the row numbers need: a window sized by its layout shows
  // every column.
  QSize sizeHint() const override;
  bool edit(const QModelIndex& indice, EditTrigger disparo, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void scrollTo(const QModelIndex& indice, ScrollHint pista = EnsureVisible) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista) override;
  void commitData(QWidget* editor) override;
  void editorDestroyed(QObject* editor) override;

 private:
  friend class DelegadoCuadricula;
  bool TeclaDeLineas(const QKeyEvent& evento);
  void MarqueFilas(int desde, int hasta, QItemSelectionModel::SelectionFlag accion);
  void FiltreTeclaEditor(const QModelIndex& indice, int& codigo);
  void ConecteEventos();
  void EnsancheColumnas(int primera, int ultima, int desdeFila, int hastaFila);
  bool SalgaDeCelda(const QModelIndex& destino, const QModelIndex& previa);
  void NotifiqueFila(const QModelIndex& actual);
  void AnuncieFila(int anterior, int nueva, bool delUsuario);
  void MuevaSinSalida(const QModelIndex& indice);
  void RegistreEditor(QWidget* editor, const QModelIndex& celda);
  bool Soltado(QWidget* editor) const;
  void CierrePendiente();

  ModeloCuadricula modelo_;
  int filaAnterior_ = -1;
  bool lineasDelUsuario_ = false;
  bool borradoDelUsuario_ = false;
  bool teclaYaFiltrada_ = false;  // the key the view passes on to the editor it opens
  bool moviendo_ = false;         // a move of the program's own: no cell leave
  bool movidaDelUsuario_ = false;
  bool usuarioPendiente_ = false;  // the user's move being finished
  bool entradaDelUsuario_ = false;  // a click or key being handled: the next row change is the user's
  bool anchosDeApertura_ = false;  // rows coming in widen no column
  bool filaDelPrograma_ = false;   // the program made a row current: it comes into view, not its column
  QMetaObject::Connection foco_;
  // The cell editor open now. One closed stays a child of the viewport until the event loop
  // deletes it, and is no longer the view's.
  QPointer<QLineEdit> editor_;
  // A screen's handler may show a box while a cell is edited: its event loop delivers the
  // desktop's own closes of the editor (the focus lost to the box, Enter's queued close). Those
  // wait until the grid's code that holds the editor is done; a close arriving for an editor
  // closed already is dropped, never handed to the view. Each keeps its cell: the rows emptied
  // or removed under it, the view has released it.
  std::map<QWidget*, QPersistentModelIndex> abiertos_;
  int retenido_ = 0;          // grid code with the editor in hand: a key handler or a commit
  bool confirmando_ = false;  // the editor's value is being written
  bool celdaElegida_ = false;  // the screen chose the cell while its value was written
  bool clicTrasCaja_ = false;  // the click that wrote the value showed a box: its press goes
  QPointer<QWidget> cierrePendiente_;
};

}  // namespace plataforma
