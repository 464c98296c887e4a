select * from quelm.quelm_session where name like '*BDE*%' order by n_value
