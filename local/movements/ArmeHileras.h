// The choice of rows of a movement screen, packed into the fixed-width texts `@hilera1` ...
// `@hilera17` (or `@hilera5`) and the count `@cuantos` that the custody procedures read.
// One packer for the six screens; what differs (rows, fields and masks, widths, when a text is
// full, how many texts, the capacity message) is data, in `Miembro`.
//
// Nothing half-packed is ever sent: past a member's capacity the packer shows the member's
// message and answers that the caller must send nothing; a cell that does not read as a number
// where a number mask applies stops the packing with its own message, and nothing is sent
// either. A screen keeps its `ArmeHileras`/`LimpieHileras` as thin calls on a member of this
// class (declared as `::ArmeHileras`, since the screen's own routine has the same name).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace plataforma {
class Cuadricula;
}

class ArmeHileras {
 public:
  enum class Miembro {
    OrdenTraspaso,         // titles and coupons of the transfer order
    TraspasoDirecto,       // direct transfer by operation
    OrdenSalida,           // exit order
    TraspasoIsin,          // direct transfer by ISIN
    Fraccionamiento,       // accounts of a macro-title split
    AceptacionEmisor,      // accounts of an issuer's delivery accepted
  };

  // One field of an entry: a grid cell written zero-filled to the mask's width ("000", "0.00"
  // masks); `fecha` reads a DD/MM/YYYY cell and writes it YYYYMMDD first.
  struct Campo {
    int celda;
    QString mascara;
    bool fecha = false;
  };
  enum class Filas { Marcadas, Todas, MontoPositivo };
  enum class Lleno { DesdeLargo, LargoExacto };
  struct Ajustes {
    Filas filas;
    std::vector<Campo> campos;
    int ancho;           // of one entry
    Lleno lleno;         // a text is full when its trimmed length is >= or == `largoLleno`
    int largoLleno;
    int textos;          // 17 or 5
    QString mensaje;     // shown when the capacity is exceeded
  };
  static const Ajustes& AjustesDe(Miembro miembro);

  explicit ArmeHileras(Miembro miembro);

  // Empties every text and the count.
  void Limpie();
  // Packs the grid's chosen rows. `todas` packs every row where the member allows it (the ISIN
  // transfer in a state other than "300"). False (after the message box) when the texts cannot
  // hold the choice or a cell is not a number: the caller then sends nothing.
  bool Arme(const plataforma::Cuadricula& grilla, bool todas = false);
  // The same over any table of cells: `celda(fila, columna)`, rows 0 .. filas-1.
  bool Arme(int filas, const std::function<QString(int, int)>& celda, bool todas = false);

  Miembro miembroDe() const { return miembro_; }
  // Text K from 1, trimmed; empty beyond the member's texts.
  QString Texto(int k) const;
  int CantidadTextos() const;
  // Every chosen row, counted also when it did not fit.
  int Cuantos() const { return cuantos_; }
  // The count as "000".
  QString CuantosTexto() const;

  // " @hilera1 = <literal>, @hilera2 = ... , @hileraN = <literal>": each text as the SQL literal
  // of its trimmed text, an empty one as null, joined by ",".
  QString Argumentos() const;
  // The same with every text null (a first page, no marks carried).
  QString ArgumentosNulos() const;
  // " @cuantos = '005'".
  QString ArgumentoCuantos() const;

 private:
  bool Rechace(const QString& mensaje);

  Miembro miembro_;
  QStringList hileras_;
  int cuantos_ = 0;
};
