// "Consulta de la retención del 8 % sobre las operaciones de recompra": the retention rows of the
// repurchases settled in a typed range, current and historic, and their text file. The exchange
// sees every post; anybody else its own company and branch.
#pragma once

#include <QWidget>

class QGroupBox;
namespace plataforma {
class BarraHerramientas;
class CajaMascara;
class Cuadricula;
}  // namespace plataforma

class TBCONRET : public QWidget {
 public:
  explicit TBCONRET(QWidget* padre = nullptr);

  plataforma::BarraHerramientas* Tbar2;
  QGroupBox* Frame1;
  plataforma::CajaMascara *mskfec_vec, *mskfec_vec2;
  plataforma::Cuadricula* tabla2;

  // Nothing is sent while a box is empty; an inverted range is refused.
  void LleneRetenciones();
  // The grid's rows to RETENCION.TXT, put in place only when every line went in.
  void ArchiveRetenciones();
  // The statement for the range, the dates as YYYYMMDD.
  static QString Sentencia(const QString& desde, const QString& hasta);
  // The word of the operation type and the system.
  static QString TipoOperacion(const QString& tipo, const QString& sistema);

 private:
  void SalgaFecha(plataforma::CajaMascara* caja);
  void AgregueFilaLeida();
  void CambieFila(int anterior, int nueva);
};
