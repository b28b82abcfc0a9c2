use liquid
go
-- Settlement database: retention on repurchase yields and the debit and credit notes.

-- Retention of each settled repurchase, current and historic.
create table LIRETREC (
  nemo_pue char(5) not null,
  nemo_suc char(5) not null,
  nemo_sis char(5) not null,
  num_ope char(10) not null,
  fec_liq datetime not null,
  fec_ope datetime not null,
  dias_reco int not null,
  val_tran numeric(18,2) not null,
  rend_reco numeric(9,4) not null,
  imp_bru numeric(18,2) not null,
  pre_imp_bru numeric(18,2) not null,
  num_nota int null,
  primary key (num_ope, fec_liq))

create table LIRETREC_HIS (
  nemo_pue char(5) not null,
  nemo_suc char(5) not null,
  nemo_sis char(5) not null,
  num_ope char(10) not null,
  fec_liq datetime not null,
  fec_ope datetime not null,
  dias_reco int not null,
  val_tran numeric(18,2) not null,
  rend_reco numeric(9,4) not null,
  imp_bru numeric(18,2) not null,
  pre_imp_bru numeric(18,2) not null,
  num_nota int null,
  primary key (num_ope, fec_liq))

-- Debit ('D') and credit ('C') notes to brokers; ind_imp 'S' once printed.
create table LINOTAS (
  consec_nota int not null,
  num_nota int not null,
  fec_nota datetime not null,
  ind_deb_cre char(1) not null,
  cod_mone char(2) not null,
  nemo_pue char(5) not null,
  observa varchar(255) null,
  ind_imp char(1) not null default 'N',
  primary key (consec_nota))

-- Lines of a note, by motive.
create table LIDENOTA (
  consec int not null,
  consec_nota int not null,
  num_ope char(10) not null,
  fec_ope datetime not null,
  cod_mot char(3) not null,
  monto numeric(18,2) not null,
  primary key (consec_nota, consec))

create table LIMOTINO (
  cod_mot char(3) not null,
  des_mot varchar(60) not null,
  primary key (cod_mot))
go
