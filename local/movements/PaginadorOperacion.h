// The paged grid of an operation's titles and coupons. A page holds `tamanoPagina` rows and one
// more is asked to know whether another page follows. Per page number it keeps the keys of
// the page's first and last rows: going down asks after the last key of the page left
// (direction 2), going up from the stored first key of the page returned to (direction 1).
// A fetch that changes page first packs the marks of the page left and sends them with its
// keys, so no tick is lost between pages; when the packer refuses, nothing is sent and the
// screen stays on its page.
//
// Each screen gives its statement (`sentencia`), how a result row becomes a grid row and its
// key (`agregueFila`) and its page size; the buttons are laid out at 600-twip steps, hidden
// page buttons taking no step. Query screens page without marks (`conMarcas` false), may tell
// an empty answer (`mensajeSinFilas`) and may recognise a refusal row (`esRechazo`), which ends
// the read with buttons and keys as they were.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "local/movements/ArmeHileras.h"

class QWidget;
namespace plataforma {
class Cuadricula;
}

class PaginadorOperacion {
 public:
  struct Ajustes {
    int tamanoPagina = 100;
    ArmeHileras::Miembro miembro = ArmeHileras::Miembro::OrdenTraspaso;
    // A first page of exactly `tamanoPagina` rows and no more: true resets paging without
    // storing the page's keys (the direct transfer); false stores them under page 1.
    bool paginaExactaSinLlaves = false;
    // False: nothing is packed or carried between pages (queries that mark nothing).
    bool conMarcas = true;
    // Shown (question icon) when a fetch finds no row; empty: nothing is said.
    QString mensajeSinFilas = {};
    // Shown instead when a page move finds no row (a screen whose first page tells its own
    // text); the move then keeps the buttons and keys.
    QString mensajePaginaVacia = {};
  };

  // What one fetch sends; the screen writes it into its own statement.
  struct Peticion {
    bool primeraPagina = true;   // all paging arguments null
    QString condicion;           // the key asked after (2) or from (1)
    int direccion = 0;           // 1 up, 2 down
    QString primero, ultimo;     // keys of the page left
    const ArmeHileras* hileras = nullptr;  // marks of the page left; null on a first page
    int maxRegistros = 101;      // page size + 1
  };

  // `botones`: the button row from the left, `Pageup` and `Pagedown` among them; `relleno`
  // takes the next step and the rest of the form's inner width.
  PaginadorOperacion(Ajustes ajustes, plataforma::Cuadricula* grilla, QWidget* pageup, QWidget* pagedown,
                     std::vector<QWidget*> botones, QWidget* relleno);

  // The screen's statement for a fetch.
  std::function<QString(const Peticion&)> sentencia;
  // Adds the current result row (Funciones_Varias::DevuelvaColumna) to the grid and answers
  // its page key.
  std::function<QString()> agregueFila;
  // Optional: called once the fetch's rows were added, for a screen that adds them in one batch.
  std::function<void()> termineFilas;
  // Optional: true when the current row is a refusal (the screen has told it); the read stops
  // there, as if the fetch had not happened for the buttons and keys.
  std::function<bool()> esRechazo;

  // First-page mode on, both page buttons hidden, the row laid out again (a change of number
  // or date, a reload, a transfer).
  void Reinicie();
  // Empties the grid and fetches the current page (the first one in first-page mode). False
  // when the marks could not be packed (nothing sent, the grid as it was).
  bool Cargue();
  // `Pagedown` and `Pageup` clicks.
  bool Baje();
  bool Suba();
  void DistribuyaBotones();

  bool PrimeraPagina() const { return primeraPagina_; }
  int Pagina() const { return pagina_; }
  // Keys of the page shown (for marking); empty when none were stored.
  QString PrimeraLlave() const;
  QString UltimaLlave() const;
  QString PrimeraLlave(int pagina) const;
  QString UltimaLlave(int pagina) const;
  // Rows the last fetch added (the extra row never counts).
  int FilasCargadas() const { return filas_; }
  // The marks packed for the last paging fetch.
  const ArmeHileras& Hileras() const { return hileras_; }

 private:
  // To page `nueva`: after the last key of the page left (2) or from the new page's first (1).
  bool Cambie(int nueva, int direccion);

  Ajustes ajustes_;
  plataforma::Cuadricula* grilla_;
  QWidget *pageup_, *pagedown_;
  std::vector<QWidget*> botones_;
  QWidget* relleno_;
  ArmeHileras hileras_;
  bool primeraPagina_ = true;
  int pagina_ = 1;
  int direccion_ = 0;
  QString condicion_;
  int filas_ = 0;
  std::map<int, QString> primeras_, ultimas_;
};
