use estandar
go
-- Standardised-issues database: the exchange's issues with their ISIN, the price vector and
-- the securities loans.

-- Standardised issues; est_emi 'A' active; ind_pre 'S' when available for securities lending.
create table MEMISION (
  nemo_emi char(5) not null,
  nemo_ins char(5) not null,
  serie char(10) not null,
  num_isi char(12) not null,
  est_emi char(1) not null default 'A',
  ind_pre char(1) not null default 'N',
  tasa numeric(9,4) null,
  fec_ven datetime null,
  fec_int datetime null,
  fec_pag datetime null,
  moneda char(2) not null,
  premio numeric(9,4) null,
  perio smallint null,
  multiplos numeric(18,2) null,
  cenac varchar(10) null,
  primary key (nemo_emi, nemo_ins, serie))
go
create view vista_EMISION as
  select num_isi, tasa, nemo_emi, nemo_ins, serie, fec_ven, fec_int, fec_pag, moneda, premio,
         perio, multiplos, cenac
  from estandar..MEMISION
go
-- Price vector: clean price of each issue by day.
create table VEPREMER (
  nemo_emi char(5) not null,
  nemo_ins char(5) not null,
  serie char(10) not null,
  fec_vec datetime not null,
  precio numeric(14,6) not null,
  primary key (nemo_emi, nemo_ins, serie, fec_vec))

-- Brokers and branches of the securities-lending market.
create table MEPUESTO (
  nemo_pue char(5) not null,
  nemo_sucur char(5) not null,
  nom_pue varchar(60) not null,
  primary key (nemo_pue, nemo_sucur))

-- Securities loans: lender nemo_pue/nemo_sucur (agency age_pue), borrower pue_com/sucur_com
-- (agency age_com); prices and traded values today and at term; ing_bol 'S' a forced loan the
-- exchange entered, 'N' a voluntary one.
create table MEPREOPE (
  num_ope char(10) not null,
  fec_ope datetime not null,
  fec_pla datetime not null,
  nemo_emi char(5) not null,
  nemo_ins char(5) not null,
  serie char(10) not null,
  pue_com char(5) not null,
  sucur_com char(5) not null,
  nemo_pue char(5) not null,
  nemo_sucur char(5) not null,
  val_fa numeric(18,2) not null,
  val_tran numeric(18,2) not null,
  ing_bol char(1) not null default 'N',
  pre_hoy numeric(9,4) null,
  pre_pla numeric(9,4) null,
  val_tran_pla numeric(18,2) null,
  rendimiento numeric(9,4) null,
  por_gar numeric(9,4) null,
  dias int null,
  num_ope_pla char(10) null,
  age_com char(5) null,
  age_pue char(5) null,
  timestamp timestamp null,
  primary key (num_ope, fec_ope))

-- Repurchase operations that came from a loan.
create table MEREPOPE (
  num_ope char(10) not null,
  primary key (num_ope))

-- Debit and credit notes of a loan.
create table MEPRENOT (
  num_ope char(10) not null,
  fec_ope datetime not null,
  num_not int not null,
  fec_not datetime not null,
  fec_apl datetime null,
  nemo_pue char(5) not null,
  monto numeric(18,2) not null,
  cod_mone char(2) not null,
  ind_cred_deb char(1) not null,
  observacion varchar(255) null,
  primary key (num_ope, fec_ope, num_not))

-- Clients of the borrower (tip_par 'C') and of the lender (tip_par 'V'); cod_cli is the
-- six-digit account.
create table MEPRECLI (
  num_ope char(10) not null,
  fec_ope datetime not null,
  tip_par char(1) not null,
  cod_cli char(6) not null,
  monto numeric(18,2) not null,
  primary key (num_ope, fec_ope, tip_par, cod_cli))

-- Economic rights (coupons, amortisations, dividends) paid because of a loan.
create table MEPREPAG (
  num_ope char(10) not null,
  fec_ope datetime not null,
  tip_pag char(1) not null,
  num_doc varchar(20) not null,
  monto numeric(18,2) not null,
  fec_pag datetime not null,
  descripcion varchar(100) null,
  primary key (num_ope, fec_ope, tip_pag, num_doc))
go
