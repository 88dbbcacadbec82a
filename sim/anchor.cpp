namespace sim_anchor {}
