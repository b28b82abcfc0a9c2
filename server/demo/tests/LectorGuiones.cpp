/*
 * Reads SQL scripts into plain structures that can be searched without running an engine. LeaGuion
 * loads one file, Divida cuts it into tokens, and Lector walks them once, filling a Guion with its
 * tables, views, literal rows and the targets of insert ... select. The grammar is a narrow
 * subset: use, go, create table, view or index, and insert; any other statement throws an error
 * with file and line. LeaCarpeta does this for a folder, and Catalogo, Filas and
 * TieneFilasDerivadas then search the resulting list by base and table.
 */
#include "LectorGuiones.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace guiones {
namespace lector_guiones_cpp {

// Keywords and identifiers are both Palabra; the parser tells them apart by position. Texto holds
// the content without its quotes, so a quoted 'from' is never taken for a keyword.
enum class Clase { Palabra, Texto, Numero, Simbolo };

struct Ficha {
  Clase clase;
  std::string texto;
  int linea;
};

std::string Minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Bytes from 0x80 up count as name characters, which keeps UTF-8 accented names in one token. The
// casts matter because isalnum is undefined for negative char values.
bool EsDeNombre(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#' ||
         c == '@' || static_cast<unsigned char>(c) >= 0x80;
}

Columna ColumnaDeVista(const std::string& nombre) {
  Columna columna;
  columna.nombre = nombre;
  return columna;
}

// Comments and white space yield no token. For example, `x = -1.50` gives the word x, the symbols
// = and -, and the number 1.50.
std::vector<Ficha> Divida(const std::string& fuente, const std::string& archivo) {
  std::vector<Ficha> fichas;
  int linea = 1;
  for (size_t i = 0; i < fuente.size();) {
    const char c = fuente[i];
    // Counted before the white space is skipped. The comment branch stops on the newline without
    // consuming it, so that line is counted here too, on the next pass.
    if (c == '\n') ++linea;
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '-' && i + 1 < fuente.size() && fuente[i + 1] == '-') {
      while (i < fuente.size() && fuente[i] != '\n') ++i;
    } else if (c == '\'') {
      std::string texto;
      // A text may span lines; the token and the error report the line where it opened.
      const int inicio = linea;
      for (++i;; ++i) {
        if (i >= fuente.size())
          throw std::runtime_error(archivo + ":" + std::to_string(inicio) + ": text not closed");
        if (fuente[i] == '\n') ++linea;
        if (fuente[i] != '\'') {
          texto += fuente[i];
        } else if (i + 1 < fuente.size() && fuente[i + 1] == '\'') {
          // A doubled quote is one quote inside the text: 'it''s' becomes it's.
          texto += '\'';
          ++i;
        } else {
          ++i;
          break;
        }
      }
      fichas.push_back({Clase::Texto, texto, inicio});
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      // Letters and dots are taken along, so 12.50 or 0x1F stays one token. A minus sign is a
      // separate symbol, which LeaValor joins again.
      size_t j = i;
      while (j < fuente.size() && (EsDeNombre(fuente[j]) || fuente[j] == '.')) ++j;
      fichas.push_back({Clase::Numero, fuente.substr(i, j - i), linea});
      i = j;
    } else if (EsDeNombre(c)) {
      size_t j = i;
      while (j < fuente.size() && EsDeNombre(fuente[j])) ++j;
      fichas.push_back({Clase::Palabra, fuente.substr(i, j - i), linea});
      i = j;
    } else {
      // Symbols are single characters, so the ".." of a qualified name arrives as two tokens;
      // LeaNombre relies on this.
      fichas.push_back({Clase::Simbolo, std::string(1, c), linea});
      ++i;
    }
  }
  return fichas;
}

class Lector {
 public:
  // Keeps a reference to the caller's Guion, which must outlive the reader and already have its
  // archivo set, since errors and rows copy it.
  Lector(std::vector<Ficha> fichas, Guion& guion) : fichas_(std::move(fichas)), guion_(guion) {}

  void LeaTodo() {
    while (!Fin()) {
      if (Es("use")) {
        ++pos_;
        // Stays in force for the later unqualified names, until another use replaces it.
        guion_.base = Tome(Clase::Palabra).texto;
      } else if (Es("go")) {
        ++pos_;
      } else if (Es("create")) {
        ++pos_;
        if (Es("table")) {
          ++pos_;
          LeaTabla();
        } else if (Es("view")) {
          ++pos_;
          LeaVista();
        } else if (Es("index")) {
          ++pos_;
          LeaIndice();
        } else {
          Falle("create of something other than a table, a view or an index");
        }
      } else if (Es("insert")) {
        ++pos_;
        LeaInsercion();
      } else {
        Falle("unexpected '" + Actual().texto + "'");
      }
    }
  }

 private:
  bool Fin() const { return pos_ >= fichas_.size(); }
  const Ficha& Actual() const {
    if (Fin()) throw std::runtime_error(guion_.archivo + ": unexpected end");
    return fichas_[pos_];
  }
  // Ignores the case of the script, but `palabra` itself must be given in lower case.
  bool Es(const std::string& palabra) const {
    return !Fin() && fichas_[pos_].clase == Clase::Palabra && Minusculas(fichas_[pos_].texto) == palabra;
  }
  bool EsSimbolo(char c) const {
    return !Fin() && fichas_[pos_].clase == Clase::Simbolo && fichas_[pos_].texto[0] == c;
  }
  [[noreturn]] void Falle(const std::string& motivo) const {
    const int linea = Fin() ? -1 : fichas_[pos_].linea;
    throw std::runtime_error(guion_.archivo + ":" + std::to_string(linea) + ": " + motivo);
  }
  // The reference points into fichas_, which does not change after construction, so it stays valid
  // as pos_ moves on.
  const Ficha& Tome(Clase clase) {
    if (Actual().clase != clase) Falle("unexpected '" + Actual().texto + "'");
    return fichas_[pos_++];
  }
  void Espere(char simbolo) {
    if (!EsSimbolo(simbolo)) Falle(std::string("expected '") + simbolo + "'");
    ++pos_;
  }
  void Espere(const std::string& palabra) {
    if (!Es(palabra)) Falle("expected '" + palabra + "'");
    ++pos_;
  }

  // NAME, base..NAME or base.owner.NAME; the base defaults to the script's "use".
  std::pair<std::string, std::string> LeaNombre() {
    // For base..NAME the first pass skips one dot, sees the second and loops; the next pass skips
    // that one and reads NAME. An owner in the middle is dropped, as just the first and last parts
    // are returned.
    std::vector<std::string> partes{Tome(Clase::Palabra).texto};
    while (EsSimbolo('.')) {
      ++pos_;
      if (EsSimbolo('.')) continue;
      partes.push_back(Tome(Clase::Palabra).texto);
    }
    const std::string base = partes.size() > 1 ? partes.front() : guion_.base;
    return {base, partes.back()};
  }

  int LeaEntero() {
    const std::string texto = Tome(Clase::Numero).texto;
    return std::stoi(texto);
  }

  // index NAME on TABLE (col, ...): the table is one of this script's, the columns its own.
  void LeaIndice() {
    Tome(Clase::Palabra);
    Espere("on");
    const auto [base, nombre] = LeaNombre();
    // The table must have been created earlier in this script. Its name is compared without regard
    // to case, while the base and the columns must match exactly.
    const auto tabla = std::find_if(guion_.tablas.begin(), guion_.tablas.end(), [&](const Tabla& t) {
      return t.base == base && Minusculas(t.nombre) == Minusculas(nombre) && !t.esVista;
    });
    if (tabla == guion_.tablas.end()) Falle("index on a table the script does not create: " + nombre);
    Espere('(');
    for (;;) {
      const std::string columna = Tome(Clase::Palabra).texto;
      // The index is checked and not stored; nothing about it reaches the Guion.
      if (!tabla->Busque(columna)) Falle("index on a column " + nombre + " lacks: " + columna);
      if (EsSimbolo(')')) break;
      Espere(',');
    }
    Espere(')');
  }

  void LeaTabla() {
    Tabla tabla;
    std::tie(tabla.base, tabla.nombre) = LeaNombre();
    Espere('(');
    for (;;) {
      // The key clause may stand anywhere among the columns, and its column names are kept in the
      // order written.
      if (Es("primary")) {
        ++pos_;
        Espere("key");
        Espere('(');
        for (;;) {
          tabla.llave.push_back(Tome(Clase::Palabra).texto);
          if (EsSimbolo(')')) break;
          Espere(',');
        }
        Espere(')');
      } else {
        tabla.columnas.push_back(LeaColumna());
      }
      if (EsSimbolo(')')) break;
      Espere(',');
    }
    Espere(')');
    guion_.tablas.push_back(std::move(tabla));
  }

  Columna LeaColumna() {
    Columna columna;
    columna.nombre = Tome(Clase::Palabra).texto;
    columna.tipo = Minusculas(Tome(Clase::Palabra).texto);
    if (EsSimbolo('(')) {
      ++pos_;
      // decimal(12,2) gives largo 12 and escala 2; varchar(40) sets just largo.
      columna.largo = LeaEntero();
      if (EsSimbolo(',')) {
        ++pos_;
        columna.escala = LeaEntero();
      }
      Espere(')');
    }
    // The server fills a row version itself.
    if (columna.tipo == "timestamp") {
      columna.nula = false;
      columna.conDefecto = true;
    }
    // The closing comma or parenthesis is left in place, because LeaTabla uses it to decide
    // whether another column follows.
    while (!EsSimbolo(',') && !EsSimbolo(')')) {
      if (Es("not")) {
        ++pos_;
        Espere("null");
        columna.nula = false;
      } else if (Es("null")) {
        ++pos_;
        columna.nula = true;
      } else if (Es("default")) {
        ++pos_;
        // The default's value is read to get past it and then dropped; what is kept is that one
        // exists.
        LeaValor();
        columna.conDefecto = true;
      } else {
        Falle("unexpected '" + Actual().texto + "' in column " + columna.nombre);
      }
    }
    return columna;
  }

  // A view's columns are the last name of each item of its select list.
  void LeaVista() {
    Tabla vista;
    vista.esVista = true;
    std::tie(vista.base, vista.nombre) = LeaNombre();
    Espere("as");
    Espere("select");
    if (Es("distinct")) ++pos_;
    std::string ultimo;
    int profundidad = 0;
    // Commas and a from inside parentheses belong to calls or subqueries, so both count only at
    // depth 0. `select a.COD, isnull(b.NOM, '') as NOMBRE from` gives COD and NOMBRE.
    while (!(profundidad == 0 && Es("from"))) {
      const Ficha& ficha = Actual();
      if (ficha.clase == Clase::Simbolo && ficha.texto == "(") ++profundidad;
      if (ficha.clase == Clase::Simbolo && ficha.texto == ")") --profundidad;
      if (profundidad == 0 && ficha.clase == Clase::Simbolo && ficha.texto == ",") {
        vista.columnas.push_back(ColumnaDeVista(ultimo));
      } else if (ficha.clase == Clase::Palabra) {
        ultimo = ficha.texto;
      }
      ++pos_;
    }
    // The last item ends at from, not at a comma, so it is added here.
    vista.columnas.push_back(ColumnaDeVista(ultimo));
    Espere("from");
    const auto [base, tabla] = LeaNombre();
    // Records the first table after from. The rest of the view, joins included, is skipped up to
    // the next go, so a view needs a go before the following statement.
    vista.origen = base + ".." + tabla;
    while (!Fin() && !Es("go")) ++pos_;
    guion_.tablas.push_back(std::move(vista));
  }

  // An SQL null returns nullopt, distinct from an empty text. Numbers and texts both come back as
  // strings, so 5 and '5' look alike afterwards.
  std::optional<std::string> LeaValor() {
    if (Es("null")) {
      ++pos_;
      return std::nullopt;
    }
    if (EsSimbolo('-')) {
      ++pos_;
      return "-" + Tome(Clase::Numero).texto;
    }
    if (Actual().clase == Clase::Texto || Actual().clase == Clase::Numero) return fichas_[pos_++].texto;
    Falle("a value was expected, not '" + Actual().texto + "'");
  }

  void LeaInsercion() {
    Espere("into");
    Fila fila;
    fila.archivo = guion_.archivo;
    std::tie(fila.base, fila.tabla) = LeaNombre();
    Espere('(');
    for (;;) {
      fila.columnas.push_back(Tome(Clase::Palabra).texto);
      if (EsSimbolo(')')) break;
      Espere(',');
    }
    Espere(')');
    if (Es("select")) {
      // No Fila is stored for these inserts; the target's name is what TieneFilasDerivadas looks
      // up later.
      guion_.derivadas.push_back(fila.base + ".." + fila.tabla);
      return SalteSeleccion();
    }
    Espere("values");
    Espere('(');
    for (;;) {
      fila.valores.push_back(LeaValor());
      if (EsSimbolo(')')) break;
      Espere(',');
    }
    Espere(')');
    // One values list makes one row; a comma after it, starting a second list, is rejected by
    // LeaTodo.
    guion_.filas.push_back(std::move(fila));
  }

  // An insert ... select makes its rows from others (the long demo operations): its rows are
  // the engine's to make, so the reader goes on at the next statement.
  void SalteSeleccion() {
    while (!Fin() && !Es("insert") && !Es("go") && !Es("create") && !Es("use")) ++pos_;
  }

  std::vector<Ficha> fichas_;
  Guion& guion_;
  size_t pos_ = 0;
};

}  // namespace lector_guiones_cpp

// Compares names exactly, case included. The pointer refers into columnas and lasts as long as
// that vector is unchanged.
const Columna* Tabla::Busque(const std::string& columna) const {
  for (const Columna& c : columnas)
    if (c.nombre == columna) return &c;
  return nullptr;
}

// nullopt means either that the insert wrote null or that it did not name the column.
std::optional<std::string> Fila::Valor(const std::string& columna) const {
  for (size_t i = 0; i < columnas.size() && i < valores.size(); ++i)
    if (columnas[i] == columna) return valores[i];
  return std::nullopt;
}

// Null, an unnamed column and an empty text all give "" here; use Valor where the difference
// matters.
std::string Fila::Texto(const std::string& columna) const { return Valor(columna).value_or(""); }

Guion LeaGuion(const std::string& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) throw std::runtime_error(ruta + ": cannot be read");
  std::stringstream contenido;
  contenido << entrada.rdbuf();
  Guion guion;
  guion.archivo = std::filesystem::path(ruta).filename().string();
  const std::string fuente = contenido.str();
  // Without a newline, find returns npos and the whole source becomes the first line.
  guion.primeraLinea = fuente.substr(0, fuente.find('\n'));
  lector_guiones_cpp::Lector(lector_guiones_cpp::Divida(fuente, guion.archivo), guion).LeaTodo();
  return guion;
}

std::vector<Guion> LeaCarpeta(const std::string& carpeta) {
  std::vector<std::string> rutas;
  for (const auto& entrada : std::filesystem::directory_iterator(carpeta))
    if (entrada.path().extension() == ".sql") rutas.push_back(entrada.path().string());
  // directory_iterator gives no set order; sorting makes the result repeatable, and it decides
  // which duplicate wins in Catalogo.
  std::sort(rutas.begin(), rutas.end());
  std::vector<Guion> guiones;
  for (const std::string& ruta : rutas) guiones.push_back(LeaGuion(ruta));
  return guiones;
}

// Keys have the form base..NAME, with case kept, and include views. If two scripts define the same
// name, the later one replaces the earlier.
std::map<std::string, Tabla> Catalogo(const std::vector<Guion>& esquemas) {
  std::map<std::string, Tabla> catalogo;
  for (const Guion& guion : esquemas)
    for (const Tabla& tabla : guion.tablas) catalogo[tabla.base + ".." + tabla.nombre] = tabla;
  return catalogo;
}

// Returns copies, in script order, of the rows with literal values. An empty result does not prove
// the table is empty: check TieneFilasDerivadas as well.
std::vector<Fila> Filas(const std::vector<Guion>& datos, const std::string& base,
                        const std::string& tabla) {
  std::vector<Fila> filas;
  for (const Guion& guion : datos)
    for (const Fila& fila : guion.filas)
      if (fila.base == base && fila.tabla == tabla) filas.push_back(fila);
  return filas;
}

bool TieneFilasDerivadas(const std::vector<Guion>& datos, const std::string& base, const std::string& tabla) {
  for (const Guion& guion : datos)
    for (const std::string& derivada : guion.derivadas)
      if (derivada == base + ".." + tabla) return true;
  return false;
}

}  // namespace guiones
